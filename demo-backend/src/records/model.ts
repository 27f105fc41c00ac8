/** Kinds of visit a record may be opened for; the editors offer these. */
export const WRITABLE_RECORD_TYPES = [
  'CHECKUP',
  'VACCINE',
  'GROOMING',
  'BOARDING',
  'LAB_TEST',
  'HOME_VISIT',
  'DEWORM',
  'PRESCRIPTION',
  'OTHER',
] as const
export type WritableRecordType = (typeof WRITABLE_RECORD_TYPES)[number]
/** "TEST" survives on older records only; it is read, never written. */
export type RecordType = WritableRecordType | 'TEST'

export function isWritableRecordType(value: string): value is WritableRecordType {
  return (WRITABLE_RECORD_TYPES as readonly string[]).includes(value)
}

export const SUPPLY_CATEGORIES = ['FOOD', 'MEDICINE', 'GROOMING', 'LITTER', 'OTHER'] as const

export const MS_PER_DAY = 86_400_000

/** A prescribed medicine; its duration is kept as the dates it runs from and to. */
export interface StoredMedication {
  id: string
  name: string
  dosage: string | null
  /** "HH:mm" each. */
  timesOfDay: string[]
  startDate: string | null
  endDate: string | null
  instructions: string | null
  /** VND; null means the owner is not charged. */
  unitPrice: number | null
  quantity: number | null
}

/** Something the owner is advised to buy after the visit. */
export interface StoredSupply {
  id: string
  itemName: string
  category: string
  note: string | null
  unitPrice: number | null
  quantity: number | null
}

export interface StoredRecordAttachment {
  id: string
  /** A path on this backend ("/files/...") or an absolute address. */
  fileUrl: string
  contentType: string
}

/** Why an existing medicine or purchase line was changed; the owner is told. */
export interface LineChangeNote {
  at: string
  byUserId: string
  reason: string
}

/**
 * One visit as the backend stores it. A record is opened by its first visit
 * (the head, `headId` null); later visits of the same case are entries of
 * their own that point at the head, so earlier notes are never overwritten.
 */
export interface StoredRecordEntry {
  id: string
  /** The clinic that wrote this entry; only its members may change it. */
  providerId: string
  petId: string
  headId: string | null
  /** Older records kept their notes on the record itself and list no visits. */
  withoutVisits: boolean
  recordType: RecordType
  title: string
  visitDate: string
  appointmentId: string | null
  vetName: string | null
  /** The weight measured at this visit; it also became the pet's current weight. */
  weightKg: number | null
  subjective: string | null
  objective: string | null
  assessment: string | null
  plan: string | null
  careInstructions: string | null
  medications: StoredMedication[]
  supplies: StoredSupply[]
  attachments: StoredRecordAttachment[]
  lineChanges: LineChangeNote[]
  createdAt: string
}

/** A picture uploaded to a record, kept in memory and served from "/files/medical-records/{id}". */
export interface StoredUpload {
  id: string
  contentType: string
  bytes: Buffer
}

/** Faults a test asks for: each entry makes one coming record save fail with that status. */
export interface InjectedFaults {
  recordSaves: number[]
}
