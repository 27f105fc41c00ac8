import { registerSignedInHook } from '@core'
import { enablePush } from './push/pushRegistration'

/** Plugs the engagement area into the main layout: push registration starts for a signed-in user. */
export function installEngagement(): void {
  registerSignedInHook({ id: 'push-registration', run: enablePush })
}
