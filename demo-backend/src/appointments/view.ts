import type { SeedData } from '../seed/index.ts'
import type { Attachment, ServiceLine, StoredAppointment } from './model.ts'

/** The appointment record as the API answers with it. */
export interface AppointmentRecord {
  id: string
  status: string
  requestedAt: string
  confirmedAt: string | null
  customer: { id: string; fullName: string; phone: string; email: string | null; noShowCount: number } | null
  pet: { id: string; name: string; species: string; avatarUrl: string | null } | null
  services: ServiceLine[]
  service: ServiceLine | null
  customerNote: string | null
  providerNote: string | null
  attachments: Attachment[]
  assignedStaffId: string | null
  aiRiskLevel: string | null
  aiSummary: string | null
  commitmentAccepted: boolean
  commitmentAcceptedAt: string | null
  priceAdjustmentAmount: number
  priceAdjustmentReason: string | null
  recordRequested: boolean
  medicalRecordId: string | null
}

/** How many of the customer's appointments at this clinic ended as no-shows. */
export function noShowCount(data: SeedData, providerId: string, customerId: string): number {
  return data.appointments.filter(
    (appointment) =>
      appointment.providerId === providerId && appointment.customerId === customerId && appointment.status === 'NO_SHOW',
  ).length
}

/**
 * @param publicBaseUrl origin that file paths stored as "/files/..." are linked
 *   with, so that pictures load from this backend wherever the page runs.
 */
export function appointmentRecord(data: SeedData, appointment: StoredAppointment, publicBaseUrl = ''): AppointmentRecord {
  const customer = data.customers.find((candidate) => candidate.id === appointment.customerId)
  const pet = customer?.pets.find((candidate) => candidate.id === appointment.petId)
  return {
    id: appointment.id,
    status: appointment.status,
    requestedAt: appointment.requestedAt,
    confirmedAt: appointment.confirmedAt,
    customer:
      customer === undefined
        ? null
        : {
            id: customer.id,
            fullName: customer.fullName,
            phone: customer.phone,
            email: customer.email,
            noShowCount: noShowCount(data, appointment.providerId, customer.id),
          },
    pet: pet === undefined ? null : { id: pet.id, name: pet.name, species: pet.species, avatarUrl: pet.avatarUrl },
    services: appointment.services.map((line) => ({ ...line })),
    service: appointment.service === null ? null : { ...appointment.service },
    customerNote: appointment.customerNote,
    providerNote: appointment.providerNote,
    attachments: appointment.attachments.map((attachment) => ({
      ...attachment,
      fileUrl: attachment.fileUrl.startsWith('/') ? `${publicBaseUrl}${attachment.fileUrl}` : attachment.fileUrl,
    })),
    assignedStaffId: appointment.assignedStaffId,
    aiRiskLevel: appointment.aiRiskLevel,
    aiSummary: appointment.aiSummary,
    commitmentAccepted: appointment.commitmentAccepted,
    commitmentAcceptedAt: appointment.commitmentAcceptedAt,
    priceAdjustmentAmount: appointment.priceAdjustmentAmount,
    priceAdjustmentReason: appointment.priceAdjustmentReason,
    recordRequested: appointment.recordRequested,
    medicalRecordId: appointment.medicalRecordId,
  }
}
