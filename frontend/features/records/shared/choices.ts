import type { SelectOption } from '@ui'
import { speciesLabel, type Customer, type Pet } from '@features/customers'
import type { InventoryItem } from '@features/operations'

/** "Nguyễn Văn An - 0901234567". */
export function customerOption(customer: Customer): SelectOption<string> {
  return { value: customer.id, label: `${customer.fullName ?? ''} - ${customer.phone ?? ''}` }
}

/** "Milu (Chó)". */
export function petOption(pet: Pet): SelectOption<string> {
  return { value: pet.id, label: `${pet.name ?? ''} (${speciesLabel(pet.species)})` }
}

/** The items the editors suggest: the active ones with a name. */
export function activeInventoryItems(items: readonly InventoryItem[]): InventoryItem[] {
  return items.filter((item) => item.isActive && item.name !== '')
}

/** "Amoxicillin 250mg (viên)" offered, the name kept. */
export function inventoryOptions(items: readonly InventoryItem[]): SelectOption<string>[] {
  return items.map((item) => ({ value: item.name, label: item.unit ? `${item.name} (${item.unit})` : item.name }))
}

/** The selling price of the item of exactly this name, when it has one above 0. */
export function sellingPriceOf(items: readonly InventoryItem[], name: string): number | undefined {
  const price = items.find((candidate) => candidate.name === name)?.sellingPrice
  return price !== null && price !== undefined && price > 0 ? Math.round(price) : undefined
}
