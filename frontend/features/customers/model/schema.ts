import * as v from 'valibot'
import { answerIfReadable, entriesOf, listOf, pageOf, type ReadPage } from '@core'

/**
 * Wire shapes of the customer and pet resources. Optional fields accept absent, null or
 * empty alike, because the screens treat them the same; records keep fields they do not name,
 * so other screens reading a customer still find what they look for.
 */

const optionalText = v.nullish(v.string())
const optionalNumber = v.nullish(v.number())
const requiredId = v.pipe(v.string(), v.minLength(1, 'expected a non-empty id'))

/** One of the pet's appointments at this clinic, as the customer detail embeds it. */
export const petVisitSchema = v.looseObject({ status: optionalText })

export const petSchema = v.looseObject({
  id: requiredId,
  name: optionalText,
  species: optionalText,
  gender: optionalText,
  dob: optionalText,
  weightKg: optionalNumber,
  breed: optionalText,
  allergies: optionalText,
  sterilized: v.nullish(v.boolean()),
  healthStatus: optionalText,
  avatarUrl: optionalText,
  history: v.nullish(v.array(petVisitSchema)),
})
export type Pet = v.InferOutput<typeof petSchema>

export const customerSchema = v.looseObject({
  id: requiredId,
  fullName: optionalText,
  phone: optionalText,
  email: optionalText,
  avatarUrl: optionalText,
  status: optionalText,
  petsCount: optionalNumber,
  visitsCount: optionalNumber,
  pets: entriesOf(petSchema, 'pet'),
  note: optionalText,
  lastSeenAt: optionalText,
  winbackSentAt: optionalText,
  monthlyReportSent: optionalNumber,
})
export type Customer = v.InferOutput<typeof customerSchema>

/** A page with the envelope's gaps filled; unreadable entries are left out and counted. */
export type ListPage<T> = ReadPage<T>

export const customerPageSchema = pageOf(customerSchema, 'customer')
/** The answer of a change to a customer or a new pet: used when it reads as one. */
export const customerAnswerSchema = answerIfReadable(customerSchema)
export const petAnswerSchema = answerIfReadable(petSchema)
export type CustomerPage = ListPage<Customer>

export const claimTokenSchema = v.object({ token: v.pipe(v.string(), v.minLength(1)), expiresAt: optionalText })
export type ClaimToken = v.InferOutput<typeof claimTokenSchema>

export const serviceHistoryItemSchema = v.looseObject({
  id: requiredId,
  date: optionalText,
  type: optionalText,
  status: optionalText,
})
export type ServiceHistoryItem = v.InferOutput<typeof serviceHistoryItemSchema>
export const serviceHistoryPageSchema = pageOf(serviceHistoryItemSchema, 'service history entry')

const soapFields = {
  subjective: optionalText,
  objective: optionalText,
  assessment: optionalText,
  plan: optionalText,
  careInstructions: optionalText,
}

export const historyVisitSchema = v.looseObject({ id: optionalText, visitDate: optionalText, ...soapFields })
export type HistoryVisit = v.InferOutput<typeof historyVisitSchema>

export const medicalHistoryItemSchema = v.looseObject({
  id: requiredId,
  visitDate: optionalText,
  title: optionalText,
  providerName: optionalText,
  visits: v.nullish(v.array(historyVisitSchema)),
  ...soapFields,
})
export type MedicalHistoryItem = v.InferOutput<typeof medicalHistoryItemSchema>
export const medicalHistoryPageSchema = pageOf(medicalHistoryItemSchema, 'medical history entry')

export const petListItemSchema = v.looseObject({ id: requiredId, name: optionalText, ownerName: optionalText })
export type PetListItem = v.InferOutput<typeof petListItemSchema>
export const petListSchema = listOf(petListItemSchema, 'pet')
