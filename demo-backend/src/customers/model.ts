export type HealthStatus = 'STABLE' | 'MONITORING' | 'AT_RISK'
export type PetGender = 'MALE' | 'FEMALE' | 'UNKNOWN'

export interface StoredPet {
  id: string
  name: string
  species: string
  gender: PetGender
  dob: string | null
  weightKg: number | null
  breed: string | null
  allergies: string | null
  sterilized: boolean
  healthStatus: HealthStatus
  avatarUrl: string | null
}

/** A pet owner known to one clinic. */
export interface StoredCustomer {
  id: string
  providerId: string
  fullName: string
  phone: string
  email: string | null
  avatarUrl: string | null
  /** "UNCLAIMED" until an app account takes the record over; "ACTIVE" for app users. */
  status: 'ACTIVE' | 'UNCLAIMED'
  note: string | null
  lastSeenAt: string | null
  winbackSentAt: string | null
  monthlyReportSent: number | null
  pets: StoredPet[]
}
