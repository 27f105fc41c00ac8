import { fileForm, segment, useRepositoryCall, type Page, type QueryRecord, type RepositoryCall } from '@core'
import type {
  MedicalRecord,
  MedicalRecordAttachment,
  MedicalRecordChanges,
  MedicalRecordListItem,
  PetMedicalRecordSummary,
} from './medicalRecordRecords'

const RECORDS = '/api/v1/provider/medical-records'

export function createMedicalRecordRepository(call: RepositoryCall) {
  return {
    getPetMedicalRecords: (petId: string) =>
      call<PetMedicalRecordSummary[]>('GET', `/api/v1/provider/pets/${segment(petId)}/medical-records`),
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
  }
}

export type MedicalRecordRepository = ReturnType<typeof createMedicalRecordRepository>

export function useMedicalRecordRepository(): MedicalRecordRepository {
  return createMedicalRecordRepository(useRepositoryCall())
}
