import { ref, type Ref } from 'vue'

/**
 * Named application-wide state: every caller of the same key gets the same ref,
 * so services and the one visible host read and write one value.
 */
const registry = new Map<string, Ref<unknown>>()

export function useSharedState<T>(key: string, init: () => T): Ref<T> {
  let state = registry.get(key)
  if (!state) {
    state = ref(init()) as Ref<unknown>
    registry.set(key, state)
  }
  return state as Ref<T>
}
