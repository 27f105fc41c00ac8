// Entry module: the feature areas register their layout extensions, then the application starts.
import { startApplication } from '@core/main'
import { installFeatures } from '@features/index'

installFeatures()
startApplication()
