import { HttpError } from '../http-errors.ts'
import type { SeedData } from '../seed/index.ts'
import type { StoredCustomer, StoredPet } from './model.ts'

export function clinicCustomer(data: SeedData, providerId: string, customerId: string): StoredCustomer {
  const customer = data.customers.find((candidate) => candidate.id === customerId && candidate.providerId === providerId)
  if (customer === undefined) throw new HttpError(404, 'Không tìm thấy khách hàng.')
  return customer
}

/** The pet and its owner, when the owner is a customer of the clinic. */
export function findClinicPet(
  data: SeedData,
  providerId: string,
  petId: string,
): { customer: StoredCustomer; pet: StoredPet } | undefined {
  for (const customer of data.customers) {
    if (customer.providerId !== providerId) continue
    const pet = customer.pets.find((candidate) => candidate.id === petId)
    if (pet !== undefined) return { customer, pet }
  }
  return undefined
}

export function clinicPet(data: SeedData, providerId: string, petId: string): { customer: StoredCustomer; pet: StoredPet } {
  const found = findClinicPet(data, providerId, petId)
  if (found === undefined) throw new HttpError(404, 'Không tìm thấy thú cưng.')
  return found
}

/** The pet and its owner wherever the pet is known (a pet may visit several clinics). */
export function petWithOwner(data: SeedData, petId: string): { customer: StoredCustomer; pet: StoredPet } | undefined {
  for (const customer of data.customers) {
    const pet = customer.pets.find((candidate) => candidate.id === petId)
    if (pet !== undefined) return { customer, pet }
  }
  return undefined
}
