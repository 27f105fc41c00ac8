/**
 * Records exchanged with the backend.
 *
 * The sign-in records are complete. Feature records are typed as open records here and are
 * narrowed by the feature modules that own them.
 */

/** A JSON record whose fields are read by the screen that uses it. */
export type ApiRecord = Record<string, unknown>

/** Envelope of the paged list endpoints (pages counted from 0 on the wire). */
export interface Page<T> {
  items?: T[]
  totalElements?: number
}

// ---- Sign-in ----

export type { AuthResponse, AuthUser, InvitationPreview, ProviderMembership, StaffRole } from '../session/authRecords'

// ---- Appointments ----

export type AppointmentRecord = ApiRecord
export type ReceiptRecord = ApiRecord
export type BookingRecord = ApiRecord
export type AppointmentConfirmation = ApiRecord
export type AppointmentDecline = ApiRecord
export type AppointmentCompletion = ApiRecord
export type AppointmentCancellation = ApiRecord
export type AppointmentChanges = ApiRecord

// ---- Reminders ----

export type ReminderRecord = ApiRecord
export type ReminderDraft = ApiRecord
export type ReminderChanges = ApiRecord
export type ReminderSummary = ApiRecord
export type ReminderSuggestion = ApiRecord

// ---- Provider: profile, customers, pets, records, services, reports ----

export type ProviderProfile = ApiRecord
export type ProviderProfileChanges = ApiRecord
/** The week of day schedules sent to the working-hours endpoint. */
export type WorkingHoursUpdate = ApiRecord | ApiRecord[]
export type CustomerRecord = ApiRecord
export type NewCustomerRecord = ApiRecord
export type PetRecord = ApiRecord
export type NewPetRecord = ApiRecord
export type ClaimToken = ApiRecord
export type PetListItem = ApiRecord
export type PetMedicalRecordSummary = ApiRecord
export type MedicalRecordHistoryItem = ApiRecord
export type ServiceHistoryItem = ApiRecord
export type MedicalRecordListItem = ApiRecord
export type MedicalRecord = ApiRecord
export type MedicalRecordChanges = ApiRecord
export type MedicalRecordAttachment = ApiRecord
export type ServiceRecord = ApiRecord
export type CustomServiceRecord = ApiRecord
export type ReviewRecord = ApiRecord
export type ReportSummary = ApiRecord
export type CommissionSummary = ApiRecord

// ---- Chat, notifications, care guides ----

export type Conversation = ApiRecord
export type ChatMessage = ApiRecord
export type UserNotification = ApiRecord
export type DevicePlatform = 'WEB' | (string & {})
export type CareGuide = ApiRecord
export type CareGuideDraft = ApiRecord
export type CareGuideGenerationRequest = ApiRecord
export type CareGuideCoverUpload = ApiRecord

// ---- Inventory ----

export type SupplierRecord = ApiRecord
export type SupplierDraft = ApiRecord
export type InventoryItem = ApiRecord
export type InventoryItemDraft = ApiRecord
export type InventoryBatch = ApiRecord
export type InventoryBatchReceipt = ApiRecord
export type StockAdjustment = ApiRecord
export type InventoryUsage = ApiRecord

// ---- Staff ----

export type StaffMember = ApiRecord
export type StaffInvitation = ApiRecord
