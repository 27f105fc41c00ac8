import { failureText, unreadableCount } from '@core'
import { computed, ref, shallowRef } from 'vue'
import { ConfirmDialogService, SnackbarQueue } from '@ui'
import { useInventoryRepository, type InventoryRepository } from '../api/inventoryRepository'
import { isStaleRefusal } from './staleRefusal'
import {
  adjustmentBody,
  batchReceiptBody,
  categorySuggestions,
  inventoryTiles,
  itemBody,
  nameSuggestions,
  type AdjustmentForm,
  type BatchForm,
  type InventoryBatch,
  type InventoryItem,
  type ItemForm,
  type Supplier,
} from './model'

export interface InventoryOptions {
  /** @default the application's inventory repository */
  repository?: InventoryRepository
}

/**
 * - `saved`: the change went through; the popup closes.
 * - `failed`: refused or unreachable; the popup stays open with what was typed.
 * - `gone`: the item was removed or hidden elsewhere; the list was reloaded and the popup closes.
 */
export type WriteOutcome = 'saved' | 'failed' | 'gone'

const FAILED = 'Có lỗi xảy ra'

/** State and backend calls of the inventory screen. */
export function useInventory(options: InventoryOptions = {}) {
  const repository = options.repository ?? useInventoryRepository()

  const allItems = shallowRef<InventoryItem[]>([])
  const suppliers = shallowRef<Supplier[]>([])
  const loading = ref(false)
  const saving = ref(false)

  /** Hidden items leave the list; the backend keeps them for their history. */
  const items = computed(() => allItems.value.filter((item) => item.isActive))
  const tiles = computed(() => inventoryTiles(items.value))
  /** Items left out because they could not be read. */
  const unreadable = computed(() => unreadableCount(allItems.value))
  const categories = computed(() => categorySuggestions(items.value))
  const names = computed(() => nameSuggestions(items.value))

  function itemById(id: string): InventoryItem | undefined {
    return items.value.find((item) => item.id === id)
  }

  async function loadItems(): Promise<void> {
    loading.value = true
    try {
      allItems.value = await repository.getItems()
    } catch (error) {
      console.error('Load inventory items failed:', error)
      SnackbarQueue.error(failureText(error, 'Không thể tải danh mục kho'))
    } finally {
      loading.value = false
    }
  }

  async function loadSuppliers(): Promise<void> {
    try {
      suppliers.value = await repository.getSuppliers()
    } catch (error) {
      console.error('Load suppliers failed:', error)
    }
  }

  async function load(): Promise<void> {
    await Promise.all([loadItems(), loadSuppliers()])
  }

  /**
   * Runs one write of a popup. A refusal because the data changed elsewhere reloads items and
   * suppliers; the popup then closes only when its item is no longer there.
   */
  async function write(itemId: string | null, run: () => Promise<unknown>, success: string, reload: () => Promise<void>): Promise<WriteOutcome> {
    if (saving.value) return 'failed'
    saving.value = true
    try {
      await run()
    } catch (error) {
      console.error('Inventory change failed:', error)
      SnackbarQueue.error(failureText(error, FAILED))
      if (!isStaleRefusal(error)) return 'failed'
      await load()
      return itemId !== null && itemById(itemId) === undefined ? 'gone' : 'failed'
    } finally {
      saving.value = false
    }
    SnackbarQueue.success(success)
    await reload()
    return 'saved'
  }

  const saveItem = (form: ItemForm, editingId: string | null): Promise<WriteOutcome> =>
    editingId === null
      ? write(null, () => repository.createItem(itemBody(form)), 'Đã thêm mặt hàng mới', loadItems)
      : write(editingId, () => repository.updateItem(editingId, itemBody(form, true)), 'Đã lưu thay đổi', loadItems)

  const receiveBatch = (itemId: string, form: BatchForm): Promise<WriteOutcome> =>
    write(itemId, () => repository.receiveBatch(itemId, batchReceiptBody(form, suppliers.value)), 'Đã nhập kho', load)

  const adjustStock = (itemId: string, form: AdjustmentForm): Promise<WriteOutcome> =>
    write(itemId, () => repository.adjustStock(itemId, adjustmentBody(form)), 'Đã điều chỉnh tồn kho', loadItems)

  function requestHide(item: InventoryItem): void {
    ConfirmDialogService.confirmAction(
      {
        title: 'Ẩn mặt hàng',
        message: `Ẩn "${item.name}" khỏi danh mục kho? Lịch sử nhập/xuất vẫn được giữ lại.`,
        confirmText: 'Ẩn',
        variant: 'danger',
      },
      async () => {
        try {
          await repository.deactivateItem(item.id)
        } catch (error) {
          console.error('Hide inventory item failed:', error)
          SnackbarQueue.error(failureText(error, FAILED))
          if (isStaleRefusal(error)) await loadItems()
          return
        }
        SnackbarQueue.success('Đã ẩn mặt hàng')
        await loadItems()
      },
    )
  }

  /** The item's batches, or null when they could not be loaded (the caller keeps what it shows). */
  async function loadBatches(itemId: string): Promise<InventoryBatch[] | null> {
    try {
      return await repository.getBatches(itemId)
    } catch (error) {
      console.error('Load batches failed:', error)
      SnackbarQueue.error(failureText(error, 'Không thể tải lịch sử lô'))
      if (isStaleRefusal(error)) await loadItems()
      return null
    }
  }

  return {
    items,
    unreadable,
    suppliers,
    loading,
    saving,
    tiles,
    categories,
    names,
    itemById,
    load,
    saveItem,
    receiveBatch,
    adjustStock,
    requestHide,
    loadBatches,
  }
}

export type Inventory = ReturnType<typeof useInventory>
