import * as v from 'valibot'
import { fileForm, segment, useRepositoryCall, type QueryRecord, type RepositoryCall } from '@core'
import {
  medicalRecordSchema,
  petRecordSummaryListSchema,
  recordPageSchema,
  type MedicalRecord,
  type PetRecordSummary,
  type RecordCreateBody,
  type RecordPage,
  type RecordUpdateBody,
} from '../model'

const RECORDS = '/api/v1/provider/medical-records'

/** The answer of a create: the new record, or the new visit when it was attached to a record. */
const createdSchema = v.looseObject({ id: v.pipe(v.string(), v.minLength(1)) })

/**
 * The medical record endpoints. Answers the screens read are checked against the record model's
 * schemas here, so callers receive typed values.
 */
export function createMedicalRecordRepository(call: RepositoryCall) {
  return {
    getPetMedicalRecords: (petId: string) =>
      call<PetRecordSummary[]>('GET', `/api/v1/provider/pets/${segment(petId)}/medical-records`, undefined, {
        schema: petRecordSummaryListSchema,
      }),
    getProviderMedicalRecords: <F extends QueryRecord<F>>(filter?: F) =>
      call<RecordPage>('GET', RECORDS, filter ?? {}, { schema: recordPageSchema }),
    createProviderMedicalRecord: (record: RecordCreateBody) =>
      call<{ id: string }>('POST', RECORDS, { ...record }, { schema: createdSchema }),
    getProviderMedicalRecordById: (id: string) =>
      call<MedicalRecord>('GET', `${RECORDS}/${segment(id)}`, undefined, { schema: medicalRecordSchema }),
    updateProviderMedicalRecord: async (visitId: string, changes: RecordUpdateBody): Promise<void> => {
      await call('PATCH', `${RECORDS}/${segment(visitId)}`, { ...changes })
    },
    uploadMedicalRecordAttachment: async (id: string, file: Blob): Promise<void> => {
      await call('POST', `${RECORDS}/${segment(id)}/attachments`, fileForm(file))
    },
    deleteMedicalRecordAttachment: async (id: string, attachmentId: string): Promise<void> => {
      await call('DELETE', `${RECORDS}/${segment(id)}/attachments/${segment(attachmentId)}`)
    },
  }
}

export type MedicalRecordRepository = ReturnType<typeof createMedicalRecordRepository>

export function useMedicalRecordRepository(): MedicalRecordRepository {
  return createMedicalRecordRepository(useRepositoryCall())
}
