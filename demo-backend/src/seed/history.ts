import type { ServiceLine, StoredAppointment } from '../appointments/model.ts'
import type { CatalogueService, ProviderServiceConfig } from '../catalogue/model.ts'
import { appointmentIdOf } from './appointments.ts'
import { avoidSunday, type SeedClock } from './time.ts'

/**
 * Completed visits of the months before the recent sample appointments, so
 * that the reports have six months to show: revenue, stock used, commission,
 * customers who came back and one who has not for a long while.
 */
type HistoryRow = [key: string, daysAgo: number, time: string, customer: string, pet: number, services: string[], staff: string | null, adjustment?: [number, string]]

const AN_BINH: HistoryRow[] = [
  ['ab-h01', 33, '09:00', '01', 0, ['checkup', 'deworm'], 'user-vet'],
  ['ab-h02', 36, '14:30', '06', 0, ['bath'], null, [30_000, 'Phụ thu mèo lông dài']],
  ['ab-h03', 44, '10:00', '11', 1, ['vaccine-5in1'], 'user-vet'],
  ['ab-h04', 51, '08:30', '07', 0, ['checkup', 'blood-test'], 'user-vet'],
  ['ab-h05', 58, '15:00', '12', 0, ['vaccine-rabies'], 'user-owner'],
  ['ab-h06', 67, '09:30', '04', 0, ['checkup', 'ultrasound'], 'user-vet'],
  ['ab-h07', 73, '11:00', '08', 0, ['vaccine-cat'], 'user-owner'],
  ['ab-h08', 81, '16:00', '03', 0, ['checkup'], null],
  ['ab-h09', 88, '10:30', '09', 0, ['vaccine-5in1', 'deworm'], 'user-vet'],
  ['ab-h10', 95, '09:00', '10', 0, ['checkup'], 'user-vet'],
  ['ab-h11', 102, '14:00', '05', 0, ['checkup', 'blood-test'], 'user-vet', [-50_000, 'Giảm giá khách thân thiết']],
  ['ab-h12', 109, '08:30', '11', 0, ['spay-cat'], 'user-vet'],
  ['ab-h13', 117, '15:30', '06', 0, ['bath'], null],
  ['ab-h14', 124, '10:00', '01', 0, ['vaccine-5in1'], 'user-owner'],
  ['ab-h15', 131, '09:30', '07', 1, ['checkup'], null],
  ['ab-h16', 139, '11:00', '12', 0, ['checkup', 'deworm'], 'user-vet'],
  ['ab-h17', 146, '16:30', '04', 1, ['vaccine-rabies'], 'user-owner'],
  ['ab-h18', 152, '09:00', '08', 0, ['blood-test'], 'user-vet'],
]

export function seedHistory(
  clock: SeedClock,
  services: readonly CatalogueService[],
  configs: readonly ProviderServiceConfig[],
): StoredAppointment[] {
  const lineFor = (providerServiceId: string): ServiceLine => {
    const config = configs.find((candidate) => candidate.providerServiceId === providerServiceId)
    const service = services.find((candidate) => candidate.serviceId === config?.serviceId)
    if (config === undefined || service === undefined) throw new Error(`Seed refers to an unknown service ${providerServiceId}`)
    return { id: providerServiceId, name: service.name, price: config.price ?? 0, category: service.category }
  }
  return AN_BINH.map(([key, daysAgo, time, customerKey, petIndex, serviceKeys, staff, adjustment]) => {
    const at = clock.at(avoidSunday(clock.now, -daysAgo), time)
    return {
      id: appointmentIdOf(key),
      providerId: 'prov-an-binh',
      status: 'COMPLETED',
      requestedAt: at,
      confirmedAt: at,
      customerId: `cust-ab-${customerKey}`,
      petId: `pet-ab-${customerKey}-${petIndex + 1}`,
      services: serviceKeys.map((serviceKey) => lineFor(`ps-ab-${serviceKey}`)),
      service: null,
      customerNote: null,
      providerNote: null,
      attachments: [],
      assignedStaffId: staff,
      aiRiskLevel: 'GREEN',
      aiSummary: null,
      commitmentAccepted: false,
      commitmentAcceptedAt: null,
      priceAdjustmentAmount: adjustment?.[0] ?? 0,
      priceAdjustmentReason: adjustment?.[1] ?? null,
      recordRequested: false,
      medicalRecordId: null,
      statusReason: null,
      completedAt: at,
    }
  })
}
