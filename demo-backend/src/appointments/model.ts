export const APPOINTMENT_STATUSES = ['PENDING', 'CONFIRMED', 'COMPLETED', 'CANCELLED', 'DECLINED', 'NO_SHOW'] as const
export type AppointmentStatus = (typeof APPOINTMENT_STATUSES)[number]

export function isAppointmentStatus(value: string): value is AppointmentStatus {
  return (APPOINTMENT_STATUSES as readonly string[]).includes(value)
}

/** A booked service as it was priced when booked. `price` is VND, a number or (older bookings) a numeric text. */
export interface ServiceLine {
  id: string
  name: string
  price: number | string
  category: string
}

export interface Attachment {
  id: string
  fileUrl: string
  fileType: string
}

export interface StoredAppointment {
  id: string
  providerId: string
  status: AppointmentStatus
  requestedAt: string
  confirmedAt: string | null
  customerId: string
  petId: string
  services: ServiceLine[]
  /** The single service of bookings made before several services per appointment were possible. */
  service: ServiceLine | null
  customerNote: string | null
  providerNote: string | null
  attachments: Attachment[]
  assignedStaffId: string | null
  aiRiskLevel: 'RED' | 'YELLOW' | 'GREEN' | null
  aiSummary: string | null
  commitmentAccepted: boolean
  commitmentAcceptedAt: string | null
  priceAdjustmentAmount: number
  priceAdjustmentReason: string | null
  recordRequested: boolean
  medicalRecordId: string | null
  /** The reason given with the last decline or cancellation; sent to the owner, not part of the record. */
  statusReason: string | null
  completedAt: string | null
}

/** The start that counts: the confirmed time when there is one, else the requested time. */
export function effectiveTime(appointment: Pick<StoredAppointment, 'confirmedAt' | 'requestedAt'>): string {
  return appointment.confirmedAt ?? appointment.requestedAt
}

export function serviceLines(appointment: Pick<StoredAppointment, 'services' | 'service'>): ServiceLine[] {
  if (appointment.services.length > 0) return appointment.services
  return appointment.service === null ? [] : [appointment.service]
}

export function linePrice(line: ServiceLine): number {
  const value = typeof line.price === 'number' ? line.price : Number(line.price)
  return Number.isFinite(value) ? value : 0
}

export function amountDue(appointment: StoredAppointment): number {
  const total = serviceLines(appointment).reduce((sum, line) => sum + linePrice(line), 0)
  return total + appointment.priceAdjustmentAmount
}
