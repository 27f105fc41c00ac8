import type {
  ClaimToken,
  CommissionSummary,
  CustomerRecord,
  CustomServiceRecord,
  MedicalRecord,
  MedicalRecordAttachment,
  MedicalRecordChanges,
  MedicalRecordHistoryItem,
  MedicalRecordListItem,
  NewCustomerRecord,
  NewPetRecord,
  Page,
  PetListItem,
  PetMedicalRecordSummary,
  PetRecord,
  ProviderProfile,
  ProviderProfileChanges,
  ReportSummary,
  ReviewRecord,
  ServiceHistoryItem,
  ServiceRecord,
  WorkingHoursUpdate,
} from '../types'
import type { QueryRecord } from '../url'
import { fileForm, segment, type RepositoryCall } from './call'

const BASE = '/api/v1/provider'
const CUSTOMERS = `${BASE}/customers`
const PETS = `${BASE}/pets`
const RECORDS = `${BASE}/medical-records`
const SERVICES = `${BASE}/services`

export function createProviderRepository(call: RepositoryCall) {
  return {
    getProviderProfile: () => call<ProviderProfile>('GET', BASE),
    updateProviderProfile: (changes: ProviderProfileChanges) => call<ProviderProfile>('PATCH', BASE, changes),
    updateProviderWorkingHours: (workingHours: WorkingHoursUpdate) =>
      call<ProviderProfile>('PUT', `${BASE}/working-hours`, workingHours),
    uploadProviderLogo: (file: Blob) => call<ProviderProfile>('POST', `${BASE}/logo`, fileForm(file)),

    getProviderCustomers: <F extends QueryRecord<F>>(filter?: F) => call<Page<CustomerRecord>>('GET', CUSTOMERS, filter ?? {}),
    getProviderCustomerById: (id: string) => call<CustomerRecord>('GET', `${CUSTOMERS}/${segment(id)}`),
    updateProviderCustomerNote: (id: string, note: string) =>
      call<CustomerRecord>('PATCH', `${CUSTOMERS}/${segment(id)}`, { note }),
    createUnclaimedCustomer: (customer: NewCustomerRecord) => call<CustomerRecord>('POST', CUSTOMERS, customer),
    addPetToUnclaimedCustomer: (id: string, pet: NewPetRecord) =>
      call<PetRecord>('POST', `${CUSTOMERS}/${segment(id)}/pets`, pet),
    issueClaimToken: (id: string) => call<ClaimToken>('POST', `${CUSTOMERS}/${segment(id)}/claim-token`),

    getAllProviderPets: () => call<PetListItem[]>('GET', PETS),
    getPetMedicalRecords: (petId: string) =>
      call<PetMedicalRecordSummary[]>('GET', `${PETS}/${segment(petId)}/medical-records`),
    getPetMedicalRecordHistory: (petId: string, page = 0, size = 10) =>
      call<Page<MedicalRecordHistoryItem>>('GET', `${PETS}/${segment(petId)}/medical-record-history`, { page, size }),
    getPetServiceHistory: (petId: string, page = 0, size = 10) =>
      call<Page<ServiceHistoryItem>>('GET', `${PETS}/${segment(petId)}/service-history`, { page, size }),

    getProviderMedicalRecords: <F extends QueryRecord<F>>(filter?: F) =>
      call<Page<MedicalRecordListItem>>('GET', RECORDS, filter ?? {}),
    createProviderMedicalRecord: (record: MedicalRecord) => call<MedicalRecord>('POST', RECORDS, record),
    getProviderMedicalRecordById: (id: string) => call<MedicalRecord>('GET', `${RECORDS}/${segment(id)}`),
    updateProviderMedicalRecord: (id: string, changes: MedicalRecordChanges) =>
      call<MedicalRecord>('PATCH', `${RECORDS}/${segment(id)}`, changes),
    uploadMedicalRecordAttachment: (id: string, file: Blob) =>
      call<MedicalRecordAttachment>('POST', `${RECORDS}/${segment(id)}/attachments`, fileForm(file)),
    deleteMedicalRecordAttachment: async (id: string, attachmentId: string): Promise<void> => {
      await call('DELETE', `${RECORDS}/${segment(id)}/attachments/${segment(attachmentId)}`)
    },

    getProviderServices: () => call<ServiceRecord[]>('GET', SERVICES),
    upsertProviderService: (service: ServiceRecord) => call<ServiceRecord>('PUT', SERVICES, service),
    setProviderServiceStatus: (id: string, isActive: boolean) =>
      call<ServiceRecord>('PATCH', `${SERVICES}/${segment(id)}/status`, { isActive }),
    deleteProviderService: async (id: string): Promise<void> => {
      await call('DELETE', `${SERVICES}/${segment(id)}`)
    },
    createCustomProviderService: (service: CustomServiceRecord) =>
      call<ServiceRecord>('POST', `${SERVICES}/custom`, service),
    updateCustomProviderService: (id: string, service: CustomServiceRecord) =>
      call<ServiceRecord>('PUT', `${SERVICES}/custom/${segment(id)}`, service),

    getProviderReviews: () => call<ReviewRecord[]>('GET', `${BASE}/reviews`),
    getProviderReportSummary: () => call<ReportSummary>('GET', `${BASE}/reports/summary`),
    getProviderCommissionSummary: () => call<CommissionSummary>('GET', `${BASE}/reports/commission-summary`),
  }
}

export type ProviderRepository = ReturnType<typeof createProviderRepository>
