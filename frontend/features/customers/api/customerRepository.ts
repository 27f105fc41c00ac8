import { segment, useRepositoryCall, type QueryRecord, type RepositoryCall } from '@core'
import {
  claimTokenSchema,
  customerPageSchema,
  customerSchema,
  medicalHistoryPageSchema,
  petListSchema,
  petSchema,
  serviceHistoryPageSchema,
  type ClaimToken,
  type Customer,
  type CustomerPage,
  type ListPage,
  type MedicalHistoryItem,
  type Pet,
  type PetListItem,
  type ServiceHistoryItem,
} from '../model/schema'
import type { NewCustomerBody, NewPetBody } from './customerRecords'

const CUSTOMERS = '/api/v1/provider/customers'
const PETS = '/api/v1/provider/pets'

/**
 * The customer and pet endpoints. Answers are checked against the customer model's schemas
 * here, so callers receive `Customer`, `Pet` and filled page envelopes.
 */
export function createCustomerRepository(call: RepositoryCall) {
  const customer = (id: string, tail = '') => `${CUSTOMERS}/${segment(id)}${tail}`
  const pet = (id: string, tail: string) => `${PETS}/${segment(id)}${tail}`
  return {
    getProviderCustomers: <F extends QueryRecord<F>>(filter?: F) =>
      call<CustomerPage>('GET', CUSTOMERS, filter ?? {}, { schema: customerPageSchema }),
    getProviderCustomerById: (id: string) => call<Customer>('GET', customer(id), undefined, { schema: customerSchema }),
    updateProviderCustomerNote: (id: string, note: string) =>
      call<Customer>('PATCH', customer(id), { note }, { schema: customerSchema }),
    createUnclaimedCustomer: (body: NewCustomerBody) =>
      call<Customer>('POST', CUSTOMERS, body, { schema: customerSchema }),
    addPetToUnclaimedCustomer: (id: string, body: NewPetBody) =>
      call<Pet>('POST', customer(id, '/pets'), body, { schema: petSchema }),
    issueClaimToken: (id: string) => call<ClaimToken>('POST', customer(id, '/claim-token'), undefined, { schema: claimTokenSchema }),
    getAllProviderPets: () => call<PetListItem[]>('GET', PETS, undefined, { schema: petListSchema }),
    getPetMedicalRecordHistory: (petId: string, page = 0, size = 10) =>
      call<ListPage<MedicalHistoryItem>>('GET', pet(petId, '/medical-record-history'), { page, size }, { schema: medicalHistoryPageSchema }),
    getPetServiceHistory: (petId: string, page = 0, size = 10) =>
      call<ListPage<ServiceHistoryItem>>('GET', pet(petId, '/service-history'), { page, size }, { schema: serviceHistoryPageSchema }),
  }
}

export type CustomerRepository = ReturnType<typeof createCustomerRepository>

export function useCustomerRepository(): CustomerRepository {
  return createCustomerRepository(useRepositoryCall())
}
