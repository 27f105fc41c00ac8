import type { SeedData } from '../seed/index.ts'
import { amountDue, effectiveTime, linePrice, serviceLines, type StoredAppointment } from './model.ts'

export interface ReceiptRecord {
  clinicLogoUrl: string | null
  clinicName: string | null
  clinicAddress: string | null
  clinicPhone: string | null
  appointmentId: string
  visitDate: string
  customerName: string | null
  customerPhone: string | null
  petName: string | null
  petSpecies: string | null
  items: { name: string; price: number }[]
  total: number
}

/** The billed lines are the booked services, plus the price adjustment as its own line; `total` is the amount due. */
export function receiptOf(data: SeedData, providerId: string, appointment: StoredAppointment): ReceiptRecord {
  const provider = data.providers.find((candidate) => candidate.id === providerId)
  const customer = data.customers.find((candidate) => candidate.id === appointment.customerId)
  const pet = customer?.pets.find((candidate) => candidate.id === appointment.petId)
  const items = serviceLines(appointment).map((line) => ({ name: line.name, price: linePrice(line) }))
  const adjustment = appointment.priceAdjustmentAmount
  if (adjustment !== 0) {
    const label = adjustment > 0 ? 'Phụ thu' : 'Giảm giá'
    const reason = appointment.priceAdjustmentReason?.trim()
    items.push({ name: reason ? `${label}: ${reason}` : label, price: adjustment })
  }
  return {
    clinicLogoUrl: provider?.logoUrl ?? null,
    clinicName: provider?.name ?? null,
    clinicAddress: provider?.address ?? null,
    clinicPhone: provider?.phone ?? null,
    appointmentId: appointment.id,
    visitDate: effectiveTime(appointment),
    customerName: customer?.fullName ?? null,
    customerPhone: customer?.phone ?? null,
    petName: pet?.name ?? null,
    petSpecies: pet?.species ?? null,
    items,
    total: amountDue(appointment),
  }
}
