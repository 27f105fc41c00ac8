/** One medicine or supply used during the visit, as the completion call sends it. */
export interface UsedItem {
  inventoryItemId: string
  quantity: number
}

/** A row of the completion popup: the chosen item (none at first) and the quantity as typed. */
export interface UsedItemRow {
  key: number
  inventoryItemId: string | null
  quantity: string
}

/** Reads a typed quantity: a finite number above 0 (a decimal comma counts as a point), else undefined. */
export function readQuantity(typed: string): number | undefined {
  const text = typed.trim().replace(',', '.')
  if (text === '') return undefined
  const quantity = Number(text)
  return Number.isFinite(quantity) && quantity > 0 ? quantity : undefined
}

/** The rows with an item chosen and a quantity above 0, in row order; the others are dropped. */
export function usedItemsFromRows(rows: readonly UsedItemRow[]): UsedItem[] {
  return rows.flatMap((row) => {
    const quantity = readQuantity(row.quantity)
    return row.inventoryItemId && quantity !== undefined ? [{ inventoryItemId: row.inventoryItemId, quantity }] : []
  })
}
