/**
 * Deterministic sample data: two Vietnamese clinics, their staff, customers and
 * pets, services, appointments, stock, reminders and chats. Times are placed
 * relative to the moment of seeding; every reset starts again from exactly this
 * state, so demos and tests are repeatable.
 */
import type { StoredAppointment } from '../appointments/model.ts'
import type { CatalogueService, ProviderServiceConfig } from '../catalogue/model.ts'
import type { ChatFaults, StoredChatMessage } from '../chat/model.ts'
import type { StoredDeviceToken, StoredNotification } from '../notifications/model.ts'
import type { StoredClaimToken, StoredCustomer } from '../customers/model.ts'
import type { StoredAdjustment, StoredBatch, StoredInventoryItem, StoredSupplier, StoredUsage } from '../inventory/model.ts'
import type { InjectedFaults, StoredRecordEntry, StoredUpload } from '../records/model.ts'
import type { ReminderWeekBaseline, StoredReminder } from '../reminders/model.ts'
import type { StoredCareGuide, StoredCover } from '../careGuides/model.ts'
import { seedCareGuides } from '../careGuides/seed.ts'
import type { StoredReview } from '../reviews/model.ts'
import { seedAppointments } from './appointments.ts'
import { seedCatalogue } from './catalogue.ts'
import { seedCustomers } from './customers.ts'
import { seedHistory } from './history.ts'
import { seedChatMessages, seedReminders } from './engagement.ts'
import { seedInventory } from './inventory.ts'
import { seedMedicalRecords } from './records.ts'
import { seedChatCards, seedNotifications } from './notifications.ts'
import { seedReviews } from './reviews.ts'
import { seedClock } from './time.ts'

export type StaffRole = 'OWNER' | 'VET' | 'RECEPTIONIST' | 'STAFF'

export type ProviderType =
  | 'VET_CLINIC'
  | 'SPA_GROOMING'
  | 'BOARDING'
  | 'TRANSPORT'
  | 'DOG_WALKING'
  | 'HOME_VET'
  | 'PET_SHOP'
  | 'RESCUE_ORG'
  | 'OTHER'

/** One day of a clinic's week: `dayOfWeek` 1 is Monday, 7 Sunday; times are "HH:mm". */
export interface DaySchedule {
  dayOfWeek: number
  isClosed: boolean
  openTime: string | null
  closeTime: string | null
  lunchStart: string | null
  lunchEnd: string | null
}

export interface SeedProvider {
  id: string
  name: string
  providerType: ProviderType
  isVerified: boolean
  phone: string | null
  email: string | null
  address: string | null
  taxCode: string | null
  province: string | null
  district: string | null
  latitude: number | null
  longitude: number | null
  logoUrl: string | null
  workingHoursSchedule: DaySchedule[]
  /** Earliest opening and latest closing over the week. */
  workingHoursStart: string | null
  workingHoursEnd: string | null
}

export interface SeedUser {
  id: string
  email: string
  fullName: string
  avatarUrl: string | null
}

export interface SeedMembership {
  userId: string
  providerId: string
  staffRole: StaffRole
}

export interface SeedInvitation {
  id: string
  token: string
  providerId: string
  email: string
  staffRole: StaffRole
  expiresAt: string
  status: 'OPEN' | 'ACCEPTED' | 'REVOKED'
}

export interface SeedData {
  providers: SeedProvider[]
  users: SeedUser[]
  memberships: SeedMembership[]
  invitations: SeedInvitation[]
  customers: StoredCustomer[]
  catalogue: CatalogueService[]
  serviceConfigs: ProviderServiceConfig[]
  appointments: StoredAppointment[]
  inventoryItems: StoredInventoryItem[]
  suppliers: StoredSupplier[]
  batches: StoredBatch[]
  usages: StoredUsage[]
  stockAdjustments: StoredAdjustment[]
  reminders: StoredReminder[]
  reminderBaselines: ReminderWeekBaseline[]
  chatMessages: StoredChatMessage[]
  claimTokens: StoredClaimToken[]
  /** Visits of medical records; a record is its first visit plus the visits attached to it. */
  medicalRecords: StoredRecordEntry[]
  uploads: StoredUpload[]
  faults: InjectedFaults
  reviews: StoredReview[]
  notifications: StoredNotification[]
  deviceTokens: StoredDeviceToken[]
  chatFaults: ChatFaults
  careGuides: StoredCareGuide[]
  careGuideCovers: StoredCover[]
}

function weekdays(open: string, close: string, lunch: [string, string] | null): DaySchedule[] {
  return [1, 2, 3, 4, 5].map((dayOfWeek) => ({
    dayOfWeek,
    isClosed: false,
    openTime: open,
    closeTime: close,
    lunchStart: lunch?.[0] ?? null,
    lunchEnd: lunch?.[1] ?? null,
  }))
}

const AN_BINH_WEEK: DaySchedule[] = [
  ...weekdays('08:00', '18:00', ['12:00', '13:30']),
  { dayOfWeek: 6, isClosed: false, openTime: '08:00', closeTime: '17:00', lunchStart: '12:00', lunchEnd: '13:00' },
  { dayOfWeek: 7, isClosed: true, openTime: null, closeTime: null, lunchStart: null, lunchEnd: null },
]

const MAI_SPA_WEEK: DaySchedule[] = [
  ...weekdays('09:00', '20:00', null),
  { dayOfWeek: 6, isClosed: false, openTime: '08:30', closeTime: '20:00', lunchStart: null, lunchEnd: null },
  { dayOfWeek: 7, isClosed: true, openTime: null, closeTime: null, lunchStart: null, lunchEnd: null },
]

export function createSeedData(now: Date = new Date()): SeedData {
  const clock = seedClock(now)
  const daysFromNow = clock.daysFromNow
  const { services: catalogue, configs: serviceConfigs } = seedCatalogue()
  const inventory = seedInventory(clock)
  const { reminders, baselines: reminderBaselines } = seedReminders(clock)
  const appointments = seedAppointments(clock, catalogue, serviceConfigs)
  const medicalRecords = seedMedicalRecords(clock, appointments)
  return {
    providers: [
      {
        id: 'prov-an-binh',
        name: 'Phòng khám thú y An Bình',
        providerType: 'VET_CLINIC',
        isVerified: true,
        phone: '028 3822 4455',
        email: 'lienhe@anbinhvet.vn',
        address: '128 Nguyễn Đình Chiểu, Phường Đa Kao, Quận 1, TP. Hồ Chí Minh',
        taxCode: '0312345678',
        province: 'TP. Hồ Chí Minh',
        district: 'Quận 1',
        latitude: 10.7905,
        longitude: 106.6958,
        logoUrl: null,
        workingHoursSchedule: AN_BINH_WEEK.map((day) => ({ ...day })),
        workingHoursStart: '08:00',
        workingHoursEnd: '18:00',
      },
      {
        id: 'prov-mai-spa',
        name: 'Mai Pet Spa & Grooming',
        providerType: 'SPA_GROOMING',
        isVerified: false,
        phone: '0909 123 456',
        email: null,
        address: '45 Lê Văn Sỹ, Quận 3, TP. Hồ Chí Minh',
        taxCode: null,
        province: 'TP. Hồ Chí Minh',
        district: 'Quận 3',
        latitude: null,
        longitude: null,
        logoUrl: null,
        workingHoursSchedule: MAI_SPA_WEEK.map((day) => ({ ...day })),
        workingHoursStart: '08:30',
        workingHoursEnd: '20:00',
      },
    ],
    users: [
      { id: 'user-owner', email: 'lan.nguyen@anbinhvet.vn', fullName: 'Nguyễn Thị Lan', avatarUrl: null },
      { id: 'user-vet', email: 'minh.tran@anbinhvet.vn', fullName: 'Trần Quang Minh', avatarUrl: null },
      { id: 'user-reception', email: 'hoa.le@anbinhvet.vn', fullName: 'Lê Thu Hoa', avatarUrl: null },
      { id: 'user-no-clinic', email: 'khach.moi@gmail.com', fullName: 'Phạm Văn Tú', avatarUrl: null },
    ],
    memberships: [
      { userId: 'user-owner', providerId: 'prov-an-binh', staffRole: 'OWNER' },
      { userId: 'user-owner', providerId: 'prov-mai-spa', staffRole: 'OWNER' },
      { userId: 'user-vet', providerId: 'prov-an-binh', staffRole: 'VET' },
      { userId: 'user-reception', providerId: 'prov-an-binh', staffRole: 'RECEPTIONIST' },
    ],
    invitations: [
      {
        id: 'invite-open',
        token: 'inv-open-7f3a9c2e',
        providerId: 'prov-an-binh',
        email: 'khach.moi@gmail.com',
        staffRole: 'VET',
        expiresAt: daysFromNow(7),
        status: 'OPEN',
      },
      {
        id: 'invite-expired',
        token: 'inv-expired-41b8d0aa',
        providerId: 'prov-an-binh',
        email: 'cu.nhanvien@gmail.com',
        staffRole: 'STAFF',
        expiresAt: daysFromNow(-2),
        status: 'OPEN',
      },
      {
        id: 'invite-revoked',
        token: 'inv-revoked-9d21e6f0',
        providerId: 'prov-an-binh',
        email: 'thu.hoi@gmail.com',
        staffRole: 'RECEPTIONIST',
        expiresAt: daysFromNow(7),
        status: 'REVOKED',
      },
    ],
    customers: seedCustomers(clock),
    catalogue,
    serviceConfigs,
    appointments: [...appointments, ...seedHistory(clock, catalogue, serviceConfigs)],
    inventoryItems: inventory.items,
    suppliers: inventory.suppliers,
    batches: inventory.batches,
    usages: inventory.usages,
    stockAdjustments: [],
    reminders,
    reminderBaselines,
    chatMessages: [...seedChatMessages(clock), ...seedChatCards(clock, appointments)],
    claimTokens: [],
    medicalRecords,
    uploads: [],
    faults: { recordSaves: [] },
    reviews: seedReviews(clock),
    notifications: seedNotifications(clock, appointments, medicalRecords),
    deviceTokens: [],
    chatFaults: { sends: [] },
    careGuides: seedCareGuides(clock),
    careGuideCovers: [],
  }
}
