import * as v from 'valibot'
import { listOf, pageOf, type ReadPage } from '@core'

/**
 * Wire shapes of the medical record resource. Optional fields accept absent, null or empty
 * alike, because the screens treat them the same way; only the ids the screens navigate and
 * write with are required.
 */

const text = v.nullish(v.string())
const amount = v.nullish(v.number())
const id = v.pipe(v.string(), v.minLength(1, 'expected a non-empty id'))

export const attachmentSchema = v.object({ id, fileUrl: text })
export type RecordAttachment = v.InferOutput<typeof attachmentSchema>

export const medicationLineSchema = v.object({
  id: text,
  name: text,
  dosage: text,
  timesOfDay: v.nullish(v.array(v.string())),
  startDate: text,
  endDate: text,
  instructions: text,
  unitPrice: amount,
  quantity: amount,
})
export type MedicationLine = v.InferOutput<typeof medicationLineSchema>

export const supplyLineSchema = v.object({
  id: text,
  itemName: text,
  category: text,
  note: text,
  unitPrice: amount,
  quantity: amount,
})
export type SupplyLine = v.InferOutput<typeof supplyLineSchema>

const soapFields = {
  subjective: text,
  objective: text,
  assessment: text,
  plan: text,
  careInstructions: text,
}

export const visitSchema = v.object({
  id,
  visitDate: text,
  title: text,
  appointmentId: text,
  ...soapFields,
  medications: v.nullish(v.array(medicationLineSchema)),
  supplies: v.nullish(v.array(supplyLineSchema)),
  attachments: v.nullish(v.array(attachmentSchema)),
})
export type Visit = v.InferOutput<typeof visitSchema>

const listItemFields = {
  id,
  visitDate: text,
  title: text,
  recordType: text,
  petId: text,
  petName: text,
  petSpecies: text,
  customerName: text,
  customerPhone: text,
  providerId: text,
  providerName: text,
}

export const recordListItemSchema = v.object(listItemFields)
export type RecordListItem = v.InferOutput<typeof recordListItemSchema>

export const medicalRecordSchema = v.object({
  ...listItemFields,
  vetName: text,
  appointmentId: text,
  ...soapFields,
  attachments: v.nullish(v.array(attachmentSchema)),
  visits: v.nullish(v.array(visitSchema)),
})
export type MedicalRecord = v.InferOutput<typeof medicalRecordSchema>

export type RecordPage = ReadPage<RecordListItem>
export const recordPageSchema = pageOf(recordListItemSchema, 'medical record')

export const petRecordSummarySchema = v.object({
  id,
  title: text,
  visitDate: text,
  vetName: text,
  linkedVisitCount: amount,
})
export type PetRecordSummary = v.InferOutput<typeof petRecordSummarySchema>
export const petRecordSummaryListSchema = listOf(petRecordSummarySchema, 'medical record')

/** Medication line as the create and update calls send it. */
export interface MedicationLineWritten {
  id?: string
  name: string
  dosage?: string
  timesOfDay: string[]
  durationDays?: number
  instructions?: string
  unitPrice?: number
  quantity?: number
}

/** Supply line as the create and update calls send it. */
export interface SupplyLineWritten {
  id?: string
  itemName: string
  category: string
  note?: string
  unitPrice?: number
  quantity?: number
}

export interface RecordCreateBody {
  petId: string
  appointmentId: string | null
  linkToRecordId?: string
  type: string
  title: string
  visitDate: string
  subjective?: string
  objective?: string
  assessment?: string
  plan?: string
  careInstructions?: string
  weightKg?: number
  medications: MedicationLineWritten[]
  supplies: SupplyLineWritten[]
}

export interface RecordUpdateBody {
  title: string
  visitDate: string
  subjective: string
  objective: string
  assessment: string
  plan: string
  careInstructions: string
  medications: MedicationLineWritten[]
  supplies: SupplyLineWritten[]
  reason?: string
  appointmentId?: string
}
