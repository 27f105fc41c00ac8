import { isValid, parseISO } from 'date-fns'
import * as v from 'valibot'
import { answerIfReadable, pageOf, type ReadPage } from '@core'

/**
 * Wire shapes of the appointment resource.
 *
 * Optional fields accept absent, null or empty alike, because the screens treat them the same way.
 * The three fields every screen depends on (`id`, `status`, `requestedAt`) are required, and
 * `requestedAt` must be a readable date-time: an appointment without one cannot be placed,
 * sorted or edited.
 */

const optionalText = v.nullish(v.string())
const optionalFlag = v.nullish(v.boolean())

/** Money as the backend sends it: a number, or a numeric text such as "150000". */
export const moneyValueSchema = v.union([v.number(), v.string()])
export type MoneyValue = v.InferOutput<typeof moneyValueSchema>

/** An ISO 8601 date-time (or date) text that `parseISO` can read. */
export const isoDateTimeSchema = v.pipe(
  v.string(),
  v.check((text) => isValid(parseISO(text)), 'expected an ISO 8601 date-time'),
)

export const serviceLineSchema = v.object({
  /** The clinic's provider-service id. */
  id: optionalText,
  name: optionalText,
  price: v.nullish(moneyValueSchema),
  category: optionalText,
})
export type ServiceLine = v.InferOutput<typeof serviceLineSchema>

export const appointmentCustomerSchema = v.object({
  id: optionalText,
  fullName: optionalText,
  phone: optionalText,
  email: optionalText,
  noShowCount: v.nullish(v.number()),
})
export type AppointmentCustomer = v.InferOutput<typeof appointmentCustomerSchema>

export const appointmentPetSchema = v.object({
  id: optionalText,
  name: optionalText,
  species: optionalText,
  avatarUrl: optionalText,
})
export type AppointmentPet = v.InferOutput<typeof appointmentPetSchema>

export const attachmentSchema = v.object({
  id: optionalText,
  fileUrl: optionalText,
  /** "image" for pictures; any other value is a document. */
  fileType: optionalText,
})
export type AppointmentAttachment = v.InferOutput<typeof attachmentSchema>

export const appointmentSchema = v.object({
  id: v.pipe(v.string(), v.minLength(1, 'expected a non-empty id')),
  /** One of the known status values, or any other text, which screens show as it is. */
  status: v.string(),
  requestedAt: isoDateTimeSchema,
  confirmedAt: v.nullish(v.union([isoDateTimeSchema, v.literal('')])),
  customer: v.nullish(appointmentCustomerSchema),
  pet: v.nullish(appointmentPetSchema),
  services: v.nullish(v.array(serviceLineSchema)),
  service: v.nullish(serviceLineSchema),
  customerNote: optionalText,
  providerNote: optionalText,
  attachments: v.nullish(v.array(attachmentSchema)),
  assignedStaffId: optionalText,
  aiRiskLevel: optionalText,
  aiSummary: optionalText,
  commitmentAccepted: optionalFlag,
  commitmentAcceptedAt: optionalText,
  /** Signed adjustment in VND: positive a surcharge, negative a discount. */
  priceAdjustmentAmount: v.nullish(moneyValueSchema),
  priceAdjustmentReason: optionalText,
  recordRequested: optionalFlag,
  medicalRecordId: optionalText,
})
export type Appointment = v.InferOutput<typeof appointmentSchema>

/** A page of appointments; an unreadable entry is left out and counted. */
export type AppointmentPage = ReadPage<Appointment>
export const appointmentPageSchema = pageOf(appointmentSchema, 'appointment')

/** The answer of a booking or an edit: the appointment when it reads as one. */
export const appointmentAnswerSchema = answerIfReadable(appointmentSchema)

/** What the screens send: a staff booking, the status changes and the edited fields. */
export interface BookingBody {
  customerId: string
  petId: string
  serviceIds: string[]
  requestedAt: string
  confirmedAt: string
  providerNote: string
}

export interface ConfirmationBody {
  confirmedAt: string
}

/** A decline or a cancellation. */
export interface ReasonBody {
  reason: string
}

export interface CompletionBody {
  /** The stock used, one line per inventory item. */
  items: readonly { inventoryItemId: string; quantity: number }[]
}

export interface AppointmentChanges {
  status: string
  serviceIds: string[]
  /** Left out when the appointment keeps its time. */
  requestedAt?: string
  confirmedAt?: string
  providerNote: string
  reason?: string
  priceAdjustmentAmount?: number
}

/** A backend answer that does not have the shape the appointment screens rely on. */
export class AppointmentDataError extends Error {
  override readonly name = 'AppointmentDataError'
  readonly issues: readonly v.BaseIssue<unknown>[]

  constructor(what: string, issues: readonly v.BaseIssue<unknown>[]) {
    super(`Invalid ${what}: ${describeIssues(issues)}`)
    this.issues = issues
  }
}

function describeIssues(issues: readonly v.BaseIssue<unknown>[]): string {
  return issues
    .slice(0, 3)
    .map((issue) => {
      const path = v.getDotPath(issue)
      return path ? `${path}: ${issue.message}` : issue.message
    })
    .join('; ')
}

function parseWith<S extends v.GenericSchema>(schema: S, what: string, input: unknown): v.InferOutput<S> {
  const result = v.safeParse(schema, input)
  if (!result.success) throw new AppointmentDataError(what, result.issues)
  return result.output
}

/** Reads one appointment record; throws `AppointmentDataError` when it lacks what the screens need. */
export function parseAppointment(input: unknown): Appointment {
  return parseWith(appointmentSchema, 'appointment record', input)
}

/** Reads a page of appointments; throws `AppointmentDataError` when an item is unreadable. */
export function parseAppointmentPage(input: unknown): AppointmentPage {
  return parseWith(appointmentPageSchema, 'appointment page', input)
}
