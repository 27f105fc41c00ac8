import type { App } from 'vue'
import { UI_TEXTS_KEY } from '@ui/texts/uiTexts'
import { t } from '../i18n'

/** Gives the UI kit its default button labels from the localisation catalogue. */
export function installUiTexts(app: App): void {
  app.provide(UI_TEXTS_KEY, () => ({ confirm: t('common.confirm'), cancel: t('common.cancel') }))
}
