import { segment, useRepositoryCall, type QueryRecord, type RepositoryCall } from '@core'
import {
  claimTokenSchema,
  customerAnswerSchema,
  customerPageSchema,
  customerSchema,
  medicalHistoryPageSchema,
  petAnswerSchema,
  petListSchema,
  serviceHistoryPageSchema,
} from '../model/schema'
import type { NewCustomerBody, NewPetBody } from './customerRecords'

const CUSTOMERS = '/api/v1/provider/customers'
const PETS = '/api/v1/provider/pets'

/**
 * The customer and pet endpoints. Answers are checked against the customer model's schemas
 * here, so callers receive `Customer`, `Pet` and filled page envelopes. A new customer must
 * come back with its id (its pets are added to it); other writes are done on a 2xx answer.
 */
export function createCustomerRepository(call: RepositoryCall) {
  const customer = (id: string, tail = '') => `${CUSTOMERS}/${segment(id)}${tail}`
  const pet = (id: string, tail: string) => `${PETS}/${segment(id)}${tail}`
  return {
    getProviderCustomers: <F extends QueryRecord<F>>(filter?: F) => call('GET', CUSTOMERS, filter ?? {}, { schema: customerPageSchema }),
    getProviderCustomerById: (id: string) => call('GET', customer(id), undefined, { schema: customerSchema }),
    updateProviderCustomerNote: (id: string, note: string) => call('PATCH', customer(id), { note }, { schema: customerAnswerSchema }),
    createUnclaimedCustomer: (body: NewCustomerBody) => call('POST', CUSTOMERS, body, { schema: customerSchema }),
    addPetToUnclaimedCustomer: (id: string, body: NewPetBody) => call('POST', customer(id, '/pets'), body, { schema: petAnswerSchema }),
    issueClaimToken: (id: string) => call('POST', customer(id, '/claim-token'), undefined, { schema: claimTokenSchema }),
    getAllProviderPets: () => call('GET', PETS, undefined, { schema: petListSchema }),
    getPetMedicalRecordHistory: (petId: string, page = 0, size = 10) =>
      call('GET', pet(petId, '/medical-record-history'), { page, size }, { schema: medicalHistoryPageSchema }),
    getPetServiceHistory: (petId: string, page = 0, size = 10) =>
      call('GET', pet(petId, '/service-history'), { page, size }, { schema: serviceHistoryPageSchema }),
  }
}

export type CustomerRepository = ReturnType<typeof createCustomerRepository>

export function useCustomerRepository(): CustomerRepository {
  return createCustomerRepository(useRepositoryCall())
}
