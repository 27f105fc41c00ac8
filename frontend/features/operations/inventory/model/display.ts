import { parseISO } from 'date-fns'
import type { BadgeVariant } from '@ui'
import type { InventoryBatch, InventoryItem } from '../../model/inventory'

/** How the inventory screen writes dates, amounts and the warning looks. */

const SHORT_DATE = new Intl.DateTimeFormat('vi-VN')
const DONG = new Intl.NumberFormat('vi-VN', { style: 'currency', currency: 'VND' })
const QUANTITY = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 3 })

/** "5/3/2025": the "vi-VN" short date of the local day. */
export function formatShortDate(iso: string): string {
  return SHORT_DATE.format(parseISO(iso))
}

/** "150.000 ₫": the "vi-VN" currency form. */
export function formatDong(amount: number): string {
  return DONG.format(amount)
}

/** A quantity with "vi-VN" grouping; fractions (ml, gram) keep up to three decimals. */
export function formatQuantity(quantity: number): string {
  return QUANTITY.format(quantity)
}

export function stockText(item: Pick<InventoryItem, 'quantityOnHand' | 'unit'>): string {
  return `${formatQuantity(item.quantityOnHand)} ${item.unit}`
}

export function stockLook(item: Pick<InventoryItem, 'isLowStock'>): BadgeVariant {
  return item.isLowStock ? 'danger' : 'secondary'
}

/** The nearest expiry column: the date, or "—" when no batch with stock has one. */
export function expiryText(item: Pick<InventoryItem, 'nearestExpiryDate'>): string {
  return item.nearestExpiryDate ? formatShortDate(item.nearestExpiryDate) : '—'
}

export function expiryLook(item: Pick<InventoryItem, 'isExpiringSoon'>): BadgeVariant {
  return item.isExpiringSoon ? 'warning' : 'secondary'
}

export interface InventoryTiles {
  total: number
  lowStock: number
  expiringSoon: number
}

/** The three tiles count the backend's flags, not thresholds or dates. */
export function inventoryTiles(items: readonly InventoryItem[]): InventoryTiles {
  return {
    total: items.length,
    lowStock: items.filter((item) => item.isLowStock).length,
    expiringSoon: items.filter((item) => item.isExpiringSoon).length,
  }
}

/** The batch code, or "Lô" and the first six characters of the id in upper case. */
export function batchTitle(batch: Pick<InventoryBatch, 'id' | 'batchCode' | 'supplierName'>): string {
  const code = batch.batchCode?.trim() ? batch.batchCode.trim() : `Lô ${batch.id.slice(0, 6).toUpperCase()}`
  return batch.supplierName ? `${code} · ${batch.supplierName}` : code
}

/** "Nhập 5/3/2025 · HSD 5/3/2026". */
export function batchDates(batch: Pick<InventoryBatch, 'receivedDate' | 'expiryDate'>): string {
  const received = `Nhập ${batch.receivedDate ? formatShortDate(batch.receivedDate) : '—'}`
  return batch.expiryDate ? `${received} · HSD ${formatShortDate(batch.expiryDate)}` : received
}

/** "12/20": remaining over received. */
export function batchQuantities(batch: Pick<InventoryBatch, 'quantityRemaining' | 'quantityReceived'>): string {
  return `${formatQuantity(batch.quantityRemaining)}/${formatQuantity(batch.quantityReceived)}`
}

export function batchCost(batch: Pick<InventoryBatch, 'costPricePerUnit'>): string {
  return `${formatDong(batch.costPricePerUnit)}/đv`
}
