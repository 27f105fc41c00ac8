import { ref, watch, type Ref } from 'vue'

/**
 * Messages of a popup's fields: set all at once on "Lưu", each cleared as soon as its own
 * field changes.
 */
export function useFieldErrors<F extends object, K extends string>(form: Ref<F>, fields: Record<K, (form: F) => unknown>) {
  const errors = ref<Partial<Record<K, string>>>({}) as Ref<Partial<Record<K, string>>>
  for (const key of Object.keys(fields) as K[]) {
    watch(
      () => fields[key](form.value),
      () => {
        if (errors.value[key] === undefined) return
        const next = { ...errors.value }
        delete next[key]
        errors.value = next
      },
    )
  }
  return errors
}
