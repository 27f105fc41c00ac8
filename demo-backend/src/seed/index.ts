/**
 * Deterministic sample data: two Vietnamese clinics and their staff. Every
 * reset starts again from exactly this state, so demos and tests are repeatable.
 */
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

export interface SeedProvider {
  id: string
  name: string
  providerType: ProviderType
  isVerified: boolean
  phone: string | null
  email: string | null
  address: string | null
  logoUrl: string | null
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
}

/** Invitations expire relative to the moment the data are seeded. */
function daysFromNow(days: number): string {
  return new Date(Date.now() + days * 24 * 3600 * 1000).toISOString()
}

export function createSeedData(): SeedData {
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
        logoUrl: null,
      },
      {
        id: 'prov-mai-spa',
        name: 'Mai Pet Spa & Grooming',
        providerType: 'SPA_GROOMING',
        isVerified: false,
        phone: '0909 123 456',
        email: null,
        address: '45 Lê Văn Sỹ, Quận 3, TP. Hồ Chí Minh',
        logoUrl: null,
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
  }
}
