import { segment, useRepositoryCall, type Page, type QueryRecord, type RepositoryCall } from '@core'
import type {
  ClaimToken,
  CustomerRecord,
  MedicalRecordHistoryItem,
  NewCustomerRecord,
  NewPetRecord,
  PetListItem,
  PetRecord,
  ServiceHistoryItem,
} from './customerRecords'

const CUSTOMERS = '/api/v1/provider/customers'
const PETS = '/api/v1/provider/pets'

export function createCustomerRepository(call: RepositoryCall) {
  return {
    getProviderCustomers: <F extends QueryRecord<F>>(filter?: F) => call<Page<CustomerRecord>>('GET', CUSTOMERS, filter ?? {}),
    getProviderCustomerById: (id: string) => call<CustomerRecord>('GET', `${CUSTOMERS}/${segment(id)}`),
    updateProviderCustomerNote: (id: string, note: string) =>
      call<CustomerRecord>('PATCH', `${CUSTOMERS}/${segment(id)}`, { note }),
    createUnclaimedCustomer: (customer: NewCustomerRecord) => call<CustomerRecord>('POST', CUSTOMERS, customer),
    addPetToUnclaimedCustomer: (id: string, pet: NewPetRecord) =>
      call<PetRecord>('POST', `${CUSTOMERS}/${segment(id)}/pets`, pet),
    issueClaimToken: (id: string) => call<ClaimToken>('POST', `${CUSTOMERS}/${segment(id)}/claim-token`),
    getAllProviderPets: () => call<PetListItem[]>('GET', PETS),
    getPetMedicalRecordHistory: (petId: string, page = 0, size = 10) =>
      call<Page<MedicalRecordHistoryItem>>('GET', `${PETS}/${segment(petId)}/medical-record-history`, { page, size }),
    getPetServiceHistory: (petId: string, page = 0, size = 10) =>
      call<Page<ServiceHistoryItem>>('GET', `${PETS}/${segment(petId)}/service-history`, { page, size }),
  }
}

export type CustomerRepository = ReturnType<typeof createCustomerRepository>

export function useCustomerRepository(): CustomerRepository {
  return createCustomerRepository(useRepositoryCall())
}
