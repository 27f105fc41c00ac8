import { computed, inject, toValue, type ComputedRef, type InjectionKey, type MaybeRefOrGetter } from 'vue'

/** The few texts the UI kit shows on its own (default button labels, the unreadable-entries notice). */
export interface UiTexts {
  confirm: string
  cancel: string
  /** `{count}` stands for the number of entries left out. */
  unreadableEntries: string
}

/** Vietnamese defaults, used when the application provides no text table. */
export const DEFAULT_UI_TEXTS: Readonly<UiTexts> = { confirm: 'Xác nhận', cancel: 'Hủy', unreadableEntries: '{count} mục không đọc được' }

/**
 * The application provides its texts under this key (a getter, so a change of
 * language reaches every control): `app.provide(UI_TEXTS_KEY, () => ({ ... }))`.
 */
export const UI_TEXTS_KEY: InjectionKey<MaybeRefOrGetter<Partial<UiTexts>>> = Symbol('ui-texts')

/** The provided texts over the defaults. */
export function useUiTexts(): ComputedRef<UiTexts> {
  const provided = inject(UI_TEXTS_KEY, null)
  return computed(() => ({ ...DEFAULT_UI_TEXTS, ...(provided ? toValue(provided) : {}) }))
}
