import type { AppointmentStatus, Attachment, ServiceLine, StoredAppointment } from '../appointments/model.ts'
import type { CatalogueService, ProviderServiceConfig } from '../catalogue/model.ts'
import { seedUuid } from './ids.ts'
import { avoidSunday, type SeedClock } from './time.ts'

interface Extras {
  /** Requested on another day than the one it was confirmed for: [dayOffset, time]. */
  requested?: [number, string]
  risk?: 'RED' | 'YELLOW'
  summary?: string
  customerNote?: string
  providerNote?: string
  staff?: string
  adjustment?: [number, string]
  recordRequested?: boolean
  medicalRecordId?: string
  attachments?: Attachment[]
  commitment?: boolean
  /** Prices sent as numeric texts, as some older bookings carry them. */
  textPrices?: boolean
  /** Booked before several services per appointment existed: only `service` is set. */
  singleService?: boolean
  reason?: string
}

type Row = [key: string, dayOffset: number, time: string, status: AppointmentStatus, customer: string, pet: number, services: string[], extras?: Extras]

const RED_BO = 'Bơ nôn 5 lần trong đêm, bỏ ăn 2 ngày, sốt 40°C, đau bụng khi sờ. Nghi viêm tụy cấp hoặc dị vật đường tiêu hoá — cần khám ngay.'
const RED_REX = 'Rex khó thở, bụng chướng to nhanh sau bữa ăn, nôn khan nhiều lần. Dấu hiệu nghi xoắn dạ dày — nguy cơ rất cao.'

// Files the demo backend serves itself (see files/routes.ts); the record links them with its public origin.
const photo = (name: string): Attachment => ({ id: `att-${name}`, fileUrl: `/files/attachments/${name}.svg`, fileType: 'image' })
const document = (name: string): Attachment => ({ id: `att-${name}`, fileUrl: `/files/attachments/${name}.pdf`, fileType: 'pdf' })

const AN_BINH: Row[] = [
  // Today
  ['ab-t1', 0, '08:30', 'COMPLETED', '01', 0, ['checkup', 'vaccine-5in1'], { staff: 'user-vet', commitment: true }],
  ['ab-t2', 0, '09:00', 'CONFIRMED', '02', 0, ['checkup', 'blood-test'], {
    risk: 'RED', summary: RED_BO, staff: 'user-vet', commitment: true,
    customerNote: 'Bé nôn từ tối qua, sáng nay không chịu ăn, nằm một chỗ.',
    attachments: [photo('bo-1'), document('bo-xet-nghiem-cu'), photo('bo-2')],
  }],
  ['ab-t3', 0, '09:30', 'CONFIRMED', '03', 0, ['vaccine-cat'], { staff: 'user-owner' }],
  ['ab-t4', 0, '10:00', 'PENDING', '05', 0, ['checkup', 'ultrasound'], { risk: 'RED', summary: RED_REX, customerNote: 'Bụng chướng, thở gấp.' }],
  ['ab-t5', 0, '10:30', 'CONFIRMED', '04', 0, ['checkup'], { requested: [-1, '16:00'], providerNote: 'Khách gọi dời sang sáng nay.' }],
  ['ab-t6', 0, '11:00', 'CONFIRMED', '06', 0, ['bath'], { risk: 'YELLOW', summary: 'Na có mảng da đỏ sau tai, gãi nhiều. Theo dõi viêm da do nấm.' }],
  ['ab-t7', 0, '14:00', 'PENDING', '07', 0, ['checkup'], { risk: 'YELLOW', customerNote: 'Vàng đi đứng khó khăn, chân sau yếu hơn tuần trước.' }],
  ['ab-t8', 0, '15:00', 'CONFIRMED', '11', 1, ['vaccine-rabies', 'deworm'], { adjustment: [-20_000, 'Giảm giá khách thân thiết'], commitment: true }],
  ['ab-t9', 0, '16:30', 'CANCELLED', '08', 0, ['bath'], { reason: 'Khách bận đột xuất' }],
  ['ab-t10', 0, '17:00', 'PENDING', '12', 0, ['checkup'], { customerNote: 'Mực <b>ho</b> & hắt hơi vài ngày nay.' }],
  // The past week
  ['ab-p1-1', -1, '09:00', 'COMPLETED', '08', 0, ['checkup'], { staff: 'user-vet', medicalRecordId: 'rec-ab-001' }],
  ['ab-p1-2', -1, '10:30', 'COMPLETED', '04', 1, ['checkup'], { staff: 'user-vet', recordRequested: true }],
  ['ab-p1-3', -1, '14:00', 'NO_SHOW', '05', 0, ['vaccine-rabies']],
  ['ab-p1-4', -1, '15:30', 'DECLINED', '10', 0, ['checkup'], { reason: 'Phòng khám kín lịch khung giờ này' }],
  ['ab-p2-1', -2, '08:30', 'COMPLETED', '12', 0, ['vaccine-5in1', 'deworm'], { staff: 'user-owner' }],
  ['ab-p2-2', -2, '11:00', 'CANCELLED', '03', 0, ['checkup'], { reason: 'Bác sĩ bận đột xuất' }],
  ['ab-p2-3', -2, '16:00', 'COMPLETED', '06', 0, ['bath'], { adjustment: [50_000, 'Phụ thu lông rối nhiều'] }],
  ['ab-p3-1', -3, '09:30', 'COMPLETED', '11', 0, ['checkup', 'blood-test'], { textPrices: true, staff: 'user-vet' }],
  ['ab-p3-2', -3, '13:30', 'COMPLETED', '02', 0, ['ultrasound'], { risk: 'RED', summary: RED_BO, recordRequested: true, staff: 'user-vet' }],
  ['ab-p3-3', -3, '17:00', 'NO_SHOW', '09', 0, ['checkup']],
  ['ab-p4-1', -4, '10:00', 'COMPLETED', '07', 0, ['checkup', 'blood-test'], { risk: 'YELLOW', medicalRecordId: 'rec-ab-002' }],
  ['ab-p4-2', -4, '14:30', 'DECLINED', '01', 1, ['bath'], { reason: '' }],
  ['ab-p5-1', -5, '09:00', 'COMPLETED', '01', 0, ['vaccine-rabies'], { medicalRecordId: 'rec-ab-003' }],
  ['ab-p5-2', -5, '11:30', 'COMPLETED', '07', 1, ['checkup'], { singleService: true }],
  ['ab-p5-3', -5, '15:00', 'CANCELLED', '12', 0, ['checkup'], { reason: 'Staff cancelled via portal' }],
  ['ab-p6-1', -6, '08:30', 'COMPLETED', '09', 0, ['vaccine-5in1']],
  ['ab-p6-2', -6, '10:00', 'COMPLETED', '06', 0, ['checkup']],
  // Earlier this month and before
  ['ab-o1', -10, '09:00', 'COMPLETED', '02', 0, ['blood-test']],
  ['ab-o2', -14, '14:00', 'COMPLETED', '03', 0, ['vaccine-cat']],
  ['ab-o3', -20, '10:00', 'COMPLETED', '05', 0, ['checkup']],
  ['ab-o4', -22, '15:00', 'NO_SHOW', '05', 0, ['checkup']],
  ['ab-o5', -25, '08:30', 'COMPLETED', '11', 1, ['spay-cat'], { staff: 'user-vet' }],
  ['ab-o6', -40, '09:30', 'COMPLETED', '01', 0, ['checkup']],
  ['ab-o7', -60, '16:00', 'CANCELLED', '04', 0, ['bath']],
  // The coming weeks
  ['ab-f1-1', 1, '08:30', 'CONFIRMED', '01', 1, ['vaccine-cat'], { staff: 'user-vet' }],
  ['ab-f1-2', 1, '09:00', 'PENDING', '02', 0, ['checkup'], { risk: 'RED', summary: 'Tái khám sau đợt nôn cấp; men tụy còn cao.' }],
  ['ab-f1-3', 1, '14:00', 'PENDING', '12', 0, ['bath'], { attachments: [photo('muc-long')] }],
  ['ab-f2-1', 2, '10:00', 'CONFIRMED', '03', 0, ['checkup']],
  ['ab-f2-2', 2, '15:00', 'PENDING', '08', 0, ['checkup']],
  ['ab-f3-1', 3, '09:30', 'PENDING', '06', 0, ['blood-test', 'ultrasound'], { risk: 'YELLOW' }],
  ['ab-f3-2', 3, '16:00', 'CONFIRMED', '10', 0, ['checkup']],
  ['ab-f5-1', 5, '11:00', 'CONFIRMED', '11', 0, ['vaccine-cat'], { commitment: true }],
  ['ab-f5-2', 5, '13:30', 'PENDING', '04', 0, ['vaccine-rabies']],
  ['ab-f7-1', 7, '09:00', 'CONFIRMED', '07', 0, ['blood-test'], { staff: 'user-vet' }],
  ['ab-f9-1', 9, '10:30', 'PENDING', '09', 0, ['checkup']],
  ['ab-f12-1', 12, '14:00', 'CONFIRMED', '12', 0, ['deworm']],
  ['ab-f16-1', 16, '09:00', 'PENDING', '05', 0, ['home-visit']],
  ['ab-f21-1', 21, '10:00', 'CONFIRMED', '02', 0, ['vaccine-5in1']],
]

const MAI_SPA: Row[] = [
  ['mai-t1', 0, '10:00', 'CONFIRMED', '01', 0, ['bath']],
  ['mai-t2', 0, '15:00', 'PENDING', '02', 0, ['bath', 'trim']],
  ['mai-p1', -1, '11:00', 'COMPLETED', '03', 0, ['bath']],
  ['mai-p3', -3, '09:30', 'CANCELLED', '01', 0, ['trim'], { reason: 'Khách đổi ý' }],
  ['mai-f2', 2, '16:00', 'PENDING', '03', 0, ['boarding'], { risk: 'RED', summary: 'Lucky vừa mổ, cần lưu chuồng có theo dõi.' }],
]

export function appointmentIdOf(key: string): string {
  return seedUuid('appointment', key)
}

export function seedAppointments(
  clock: SeedClock,
  services: readonly CatalogueService[],
  configs: readonly ProviderServiceConfig[],
): StoredAppointment[] {
  const lineFor = (providerServiceId: string, asText: boolean): ServiceLine => {
    const config = configs.find((candidate) => candidate.providerServiceId === providerServiceId)
    const service = services.find((candidate) => candidate.serviceId === config?.serviceId)
    if (config === undefined || service === undefined) throw new Error(`Seed refers to an unknown service ${providerServiceId}`)
    const price = config.price ?? 0
    return { id: providerServiceId, name: service.name, price: asText ? String(price) : price, category: service.category }
  }
  const build = (providerId: string, prefix: string) => (row: Row): StoredAppointment => {
    const [key, rawOffset, time, status, customerKey, petIndex, serviceKeys, extras = {}] = row
    const offset = avoidSunday(clock.now, rawOffset)
    const start = clock.at(offset, time)
    const requestedAt = extras.requested === undefined ? start : clock.at(extras.requested[0], extras.requested[1])
    const confirmed = status === 'CONFIRMED' || status === 'COMPLETED' || status === 'NO_SHOW' || extras.requested !== undefined
    const lines = serviceKeys.map((serviceKey) => lineFor(`ps-${prefix}-${serviceKey}`, extras.textPrices === true))
    const [adjustmentAmount, adjustmentReason] = extras.adjustment ?? [0, null]
    return {
      id: appointmentIdOf(key),
      providerId,
      status,
      requestedAt,
      confirmedAt: confirmed ? start : null,
      customerId: `cust-${prefix}-${customerKey}`,
      petId: `pet-${prefix}-${customerKey}-${petIndex + 1}`,
      services: extras.singleService === true ? [] : lines,
      service: extras.singleService === true ? (lines[0] ?? null) : null,
      customerNote: extras.customerNote ?? null,
      providerNote: extras.providerNote ?? null,
      attachments: extras.attachments ?? [],
      assignedStaffId: extras.staff ?? null,
      aiRiskLevel: extras.risk ?? 'GREEN',
      aiSummary: extras.summary ?? null,
      commitmentAccepted: extras.commitment === true,
      commitmentAcceptedAt: extras.commitment === true ? clock.at(offset - 2, '20:15') : null,
      priceAdjustmentAmount: adjustmentAmount,
      priceAdjustmentReason: adjustmentReason,
      recordRequested: extras.recordRequested === true,
      medicalRecordId: extras.medicalRecordId ?? null,
      statusReason: extras.reason ?? null,
      completedAt: status === 'COMPLETED' ? clock.at(offset, time) : null,
    }
  }
  return [...AN_BINH.map(build('prov-an-binh', 'ab')), ...MAI_SPA.map(build('prov-mai-spa', 'mai'))]
}
