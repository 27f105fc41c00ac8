import * as v from 'valibot'
import type { SelectOption } from '@ui'
import { speciesLabel } from '@features/customers'
import { inventoryItemSchema, type InventoryItemSuggestion } from '../model'

/** What the record screens read of another area's customer: who, and the pets to choose from. */
const petChoiceSchema = v.object({ id: v.pipe(v.string(), v.minLength(1)), name: v.nullish(v.string()), species: v.nullish(v.string()) })
export type PetChoice = v.InferOutput<typeof petChoiceSchema>

const customerChoiceSchema = v.object({
  id: v.pipe(v.string(), v.minLength(1)),
  fullName: v.nullish(v.string()),
  phone: v.nullish(v.string()),
  pets: v.nullish(v.array(petChoiceSchema)),
})
export type CustomerChoice = v.InferOutput<typeof customerChoiceSchema>

/** The entries of `input` that have the shape, in order; the others are skipped with a console note. */
function readEach<S extends v.GenericSchema>(schema: S, input: unknown, what: string): v.InferOutput<S>[] {
  if (!Array.isArray(input)) return []
  return input.flatMap((entry: unknown) => {
    const result = v.safeParse(schema, entry)
    if (result.success) return [result.output]
    console.warn(`Skipped an unreadable ${what}:`, v.flatten(result.issues))
    return []
  })
}

export function readCustomers(page: { items?: unknown[] } | null | undefined): CustomerChoice[] {
  return readEach(customerChoiceSchema, page?.items, 'customer')
}

export function readCustomer(input: unknown): CustomerChoice | undefined {
  const result = v.safeParse(customerChoiceSchema, input)
  return result.success ? result.output : undefined
}

/** "Nguyễn Văn An - 0901234567". */
export function customerOption(customer: CustomerChoice): SelectOption<string> {
  return { value: customer.id, label: `${customer.fullName ?? ''} - ${customer.phone ?? ''}` }
}

/** "Milu (Chó)". */
export function petOption(pet: PetChoice): SelectOption<string> {
  return { value: pet.id, label: `${pet.name ?? ''} (${speciesLabel(pet.species)})` }
}

/** The active inventory items; inactive and unreadable ones are left out. */
export function readInventoryItems(input: unknown): InventoryItemSuggestion[] {
  return readEach(inventoryItemSchema, input, 'inventory item').filter((item) => item.isActive === true && Boolean(item.name))
}

/** "Amoxicillin 250mg (viên)" offered, the name kept. */
export function inventoryOptions(items: readonly InventoryItemSuggestion[]): SelectOption<string>[] {
  return items.map((item) => ({ value: item.name ?? '', label: item.unit ? `${item.name} (${item.unit})` : (item.name ?? '') }))
}

/** The selling price of the item of exactly this name, when it has one above 0. */
export function sellingPriceOf(items: readonly InventoryItemSuggestion[], name: string): number | undefined {
  const item = items.find((candidate) => candidate.name === name)
  const price = typeof item?.sellingPrice === 'string' ? Number(item.sellingPrice) : item?.sellingPrice
  return price !== null && price !== undefined && Number.isFinite(price) && price > 0 ? Math.round(price) : undefined
}
