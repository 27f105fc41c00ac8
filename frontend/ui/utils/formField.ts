import { computed, inject, type ComputedRef, type InjectionKey, type Ref } from 'vue'

/** A field of an enclosing validated form, as a non-standalone control sees it. */
export interface FormFieldBinding {
  value: Ref<unknown>
  errors: Ref<readonly string[]>
}

/** Provided by a validated form; controls in non-standalone mode register through it. */
export interface FormContext {
  registerField(name: string): FormFieldBinding
}

export const APP_FORM_KEY: InjectionKey<FormContext> = Symbol('app-form')

export interface FieldBinding<T> {
  value: ComputedRef<T>
  error: ComputedRef<string | undefined>
  set(value: T): void
}

/**
 * Chooses where a control reads and writes its value: the v-model in standalone
 * mode (or when no form encloses it), else the form field registered under `name`.
 */
export function useFieldBinding<T>(options: {
  standalone: boolean
  name: string | undefined
  unnamed: string
  model: Ref<T>
  errorMessage: () => string | undefined
  coerce: (raw: unknown) => T
}): FieldBinding<T> {
  const form = options.standalone ? undefined : inject(APP_FORM_KEY, undefined)
  if (!form) {
    return {
      value: computed(() => options.model.value),
      error: computed(() => options.errorMessage()),
      set: (value) => {
        options.model.value = value
      },
    }
  }
  const field = form.registerField(options.name || options.unnamed)
  return {
    value: computed(() => options.coerce(field.value.value)),
    error: computed(() => field.errors.value[0]),
    set: (value) => {
      field.value.value = value
    },
  }
}
