import { ref } from 'vue'
import { latestRequest } from '@ui'
import type { InventoryBatch } from './model'

/**
 * The batches shown for one item at a time. Only the answer for the item asked for last is
 * shown and ends the loading; an item's own batches stay shown while they are loaded again.
 */
export function useBatchHistory(load: (itemId: string) => Promise<InventoryBatch[] | null>) {
  const batches = ref<InventoryBatch[]>([])
  const loading = ref(false)
  const requests = latestRequest()
  let shownItemId: string | undefined

  async function show(itemId: string): Promise<void> {
    const isCurrent = requests.begin()
    if (itemId !== shownItemId) batches.value = []
    shownItemId = itemId
    loading.value = true
    const loaded = await load(itemId)
    if (!isCurrent()) return
    // null: the load failed and has said so; what is shown stays.
    if (loaded !== null) batches.value = loaded
    loading.value = false
  }

  return { batches, loading, show }
}
