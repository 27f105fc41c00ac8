/** Shared UI kit: controls, overlays and their services, picture tools, table and pager. */
import { defineAsyncComponent } from 'vue'
export { default as AppInput } from './forms/AppInput.vue'
export { default as AppTextarea } from './forms/AppTextarea.vue'
export { default as AppDropdown } from './forms/AppDropdown.vue'
export { default as AppComboBox } from './forms/AppComboBox.vue'
export { default as AppSwitch } from './forms/AppSwitch.vue'
export { default as AppSegmentedControl } from './forms/AppSegmentedControl.vue'
export { default as AppDatepicker } from './forms/AppDatepicker.vue'
export { default as AppDateRangePicker } from './forms/AppDateRangePicker.vue'
export { default as AppTimepicker } from './forms/AppTimepicker.vue'
/** The Markdown editor loads on first use only: it carries a whole editing engine. */
export const AppRichEditor = defineAsyncComponent(() => import('./forms/AppRichEditor.vue'))
export { default as AppButton } from './buttons/AppButton.vue'
export { default as AppIconButton } from './buttons/AppIconButton.vue'
export { default as AppTooltip } from './buttons/AppTooltip.vue'
export { default as AppBackButton } from './buttons/AppBackButton.vue'
export { default as AppBadge } from './display/AppBadge.vue'
export { default as AppAvatar } from './display/AppAvatar.vue'
export { default as AppCard } from './display/AppCard.vue'
export { default as SafeHtml } from './display/SafeHtml.vue'
export { default as AppPopup } from './overlays/AppPopup.vue'
export { default as AppMenu } from './overlays/AppMenu.vue'
export { default as AppSnackbar } from './overlays/AppSnackbar.vue'
export { default as AppConfirmDialog } from './overlays/AppConfirmDialog.vue'
export { default as AppImageViewer } from './overlays/AppImageViewer.vue'
export { default as AppImageCropPopup } from './overlays/AppImageCropPopup.vue'
export { default as AppTable } from './table/AppTable.vue'
export { default as AppPagination } from './table/AppPagination.vue'

export { SnackbarQueue, type SnackbarEntry, type SnackbarType } from './services/SnackbarQueue'
export {
  ConfirmDialogService,
  type ConfirmAction,
  type ConfirmDialogOptions,
  type ConfirmDialogState,
  type ConfirmVariant,
} from './services/ConfirmDialogService'
export { ImageViewerService, type ImageViewerState } from './services/ImageViewerService'
export { compressImage } from './images/compressImage'
export { sanitizeHtml } from './display/sanitizeHtml'
export { canvasToFile } from './images/canvasToFile'
export { usePaging, type PagingOptions } from './composables/usePaging'
export { useFloatingPanel, type FloatingPanelOptions } from './composables/useFloatingPanel'
export { useListKeyboard, type ListKeyboardOptions } from './composables/useListKeyboard'
export { APP_FORM_KEY, type FormContext, type FormFieldBinding } from './utils/formField'
export { foldText, matchesFolded } from './utils/textFold'
export { latestRequest, type StillCurrent } from './utils/latestRequest'
export { formatCurrencyDisplay, parseCurrencyInput } from './utils/currencyMask'
export { NUMBER_MESSAGES, readAmountInput, readNumberInput, type AmountRule, type NumberReading, type NumberRule } from './utils/numberInput'
export { isPictureAddress, pictureAddress } from './utils/pictureAddress'
export { isBlankText } from './utils/blankText'
export { DEFAULT_UI_TEXTS, UI_TEXTS_KEY, useUiTexts, type UiTexts } from './texts/uiTexts'
export type * from './types'
