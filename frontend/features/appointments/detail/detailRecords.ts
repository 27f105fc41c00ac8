import * as v from 'valibot'

/**
 * The records of other areas that the detail screen reads: staff, inventory items and usages,
 * the pet's details and its medical records. Only the fields shown here are read, and an entry
 * that lacks what the screen needs is passed over instead of failing the whole list.
 */

const text = v.nullish(v.string())
const quantity = v.nullish(v.union([v.number(), v.string()]))

const staffMemberSchema = v.object({
  userId: v.pipe(v.string(), v.minLength(1)),
  fullName: text,
  email: text,
})
export type StaffMember = v.InferOutput<typeof staffMemberSchema>

const inventoryItemSchema = v.object({
  id: v.pipe(v.string(), v.minLength(1)),
  name: text,
  unit: text,
  isActive: v.nullish(v.boolean()),
  quantityOnHand: v.nullish(v.number()),
})
export type InventoryItem = v.InferOutput<typeof inventoryItemSchema>

const inventoryUsageSchema = v.object({
  id: text,
  itemName: text,
  quantity,
  unit: text,
})
export type InventoryUsage = v.InferOutput<typeof inventoryUsageSchema>

const petDetailsSchema = v.object({
  id: v.pipe(v.string(), v.minLength(1)),
  name: text,
  species: text,
  gender: text,
  breed: text,
  weightKg: v.nullish(v.union([v.number(), v.string()])),
  allergies: text,
  sterilized: v.nullish(v.boolean()),
  avatarUrl: text,
})
export type PetDetails = v.InferOutput<typeof petDetailsSchema>

const medicalRecordSummarySchema = v.object({
  id: v.pipe(v.string(), v.minLength(1)),
  title: text,
  visitDate: text,
  vetName: text,
})
export type MedicalRecordSummary = v.InferOutput<typeof medicalRecordSummarySchema>

const customerPetsSchema = v.object({ pets: v.nullish(v.array(v.unknown())) })

/** The readable entries of a list answer; anything that is not a list reads as empty. */
function readList<S extends v.GenericSchema>(schema: S, input: unknown): v.InferOutput<S>[] {
  if (!Array.isArray(input)) return []
  return input.flatMap((entry: unknown) => {
    const result = v.safeParse(schema, entry)
    return result.success ? [result.output] : []
  })
}

export const readStaffMembers = (input: unknown): StaffMember[] => readList(staffMemberSchema, input)
export const readInventoryItems = (input: unknown): InventoryItem[] => readList(inventoryItemSchema, input)
export const readInventoryUsages = (input: unknown): InventoryUsage[] => readList(inventoryUsageSchema, input)
export const readMedicalRecords = (input: unknown): MedicalRecordSummary[] => readList(medicalRecordSummarySchema, input)

/** The pet with `petId` among the customer record's pets, or undefined. */
export function readPetOfCustomer(customer: unknown, petId: string): PetDetails | undefined {
  const result = v.safeParse(customerPetsSchema, customer)
  if (!result.success) return undefined
  return readList(petDetailsSchema, result.output.pets ?? []).find((pet) => pet.id === petId)
}
