import type { HealthStatus, PetGender, StoredCustomer, StoredPet } from '../customers/model.ts'
import type { SeedClock } from './time.ts'

type PetRow = [
  name: string,
  species: string,
  gender: PetGender,
  breed: string | null,
  ageYears: number,
  weightKg: number | null,
  sterilized: boolean,
  healthStatus: HealthStatus,
  allergies: string | null,
]

type CustomerRow = [
  key: string,
  fullName: string,
  phone: string,
  email: string | null,
  status: StoredCustomer['status'],
  note: string | null,
  pets: PetRow[],
]

const AN_BINH: CustomerRow[] = [
  ['01', 'Phạm Minh Khoa', '0903 112 233', 'khoa.pham@gmail.com', 'ACTIVE', 'Khách quen, thích được nhắn Zalo trước khi gọi.', [
    ['Lu', 'DOG', 'MALE', 'Poodle', 4, 6.2, true, 'STABLE', null],
    ['Mochi', 'CAT', 'FEMALE', 'Mèo Anh lông ngắn', 2, 3.8, true, 'MONITORING', 'Hải sản'],
  ]],
  ['02', 'Trần Thị Ngọc Ánh', '0912 445 667', 'ngocanh.tran@gmail.com', 'ACTIVE', null, [
    ['Bơ', 'DOG', 'FEMALE', 'Corgi', 3, 11.5, false, 'AT_RISK', 'Gà, Penicillin'],
  ]],
  ['03', 'Lê Hoàng Nam', '0987 334 556', 'nam.lehoang@yahoo.com', 'ACTIVE', null, [
    ['Miu', 'CAT', 'MALE', 'Mèo ta', 6, 4.5, true, 'STABLE', null],
  ]],
  ['04', 'Nguyễn Thảo Vy', '0938 221 009', 'thaovy.ng@gmail.com', 'ACTIVE', 'Hay đến trễ 10–15 phút.', [
    ['Đậu', 'DOG', 'MALE', 'Phốc sóc (Pomeranian)', 1, 2.4, false, 'MONITORING', null],
    ['Kem', 'RABBIT', 'FEMALE', null, 2, 1.6, false, 'STABLE', null],
  ]],
  ['05', 'Võ Thành Đạt', '0977 889 120', null, 'UNCLAIMED', null, [
    ['Rex', 'DOG', 'MALE', 'Becgie Đức', 7, 34, true, 'AT_RISK', null],
  ]],
  ['06', 'Hoàng Gia Bảo', '0905 667 788', 'giabao.hoang@gmail.com', 'ACTIVE', null, [
    ['Na', 'CAT', 'FEMALE', 'Mèo Ba Tư', 5, 4.1, true, 'MONITORING', 'Cá ngừ'],
  ]],
  ['07', 'Đặng Thu Trang', '0916 001 234', 'trang.dang@outlook.com', 'ACTIVE', null, [
    ['Vàng', 'DOG', 'FEMALE', 'Chó cỏ', 9, 14, true, 'AT_RISK', null],
    ['Chíp', 'BIRD', 'UNKNOWN', 'Vẹt yến phụng', 1, 0.04, false, 'STABLE', null],
  ]],
  ['08', 'Bùi Quốc Huy', '0934 556 778', 'huy.bui@gmail.com', 'ACTIVE', null, [
    ['Tôm', 'CAT', 'MALE', 'Mèo Xiêm', 3, 3.9, false, 'STABLE', null],
  ]],
  ['09', 'Phan Thị Hồng', '0908 776 543', null, 'UNCLAIMED', 'Đăng ký tại quầy, chưa cài ứng dụng.', [
    ['Bông', 'DOG', 'FEMALE', 'Chihuahua', 8, 2.9, true, 'MONITORING', null],
  ]],
  ['10', 'Trương Văn Lộc', '0922 334 890', 'loc.truong@gmail.com', 'ACTIVE', null, [
    ['Sóc', 'Chuột hamster', 'MALE', null, 1, 0.1, false, 'STABLE', null],
  ]],
  ['11', 'Huỳnh Mỹ Linh', '0913 889 001', 'mylinh.huynh@gmail.com', 'ACTIVE', null, [
    ['Mướp', 'CAT', 'FEMALE', 'Mèo ta', 4, 3.5, true, 'MONITORING', null],
    ['Cún', 'DOG', 'MALE', 'Shiba Inu', 2, 9.8, false, 'STABLE', null],
  ]],
  ['12', 'Ngô Đức Thịnh', '0939 445 112', 'thinh.ngo@gmail.com', 'ACTIVE', null, [
    ['Mực', 'DOG', 'MALE', 'Chó cỏ', 5, 12.3, true, 'STABLE', null],
  ]],
]

const MAI_SPA: CustomerRow[] = [
  ['01', 'Lý Thanh Tâm', '0909 321 654', 'tam.ly@gmail.com', 'ACTIVE', null, [
    ['Bánh Bao', 'DOG', 'MALE', 'Pug', 3, 8.1, true, 'STABLE', null],
  ]],
  ['02', 'Cao Ngọc Hân', '0918 654 987', 'han.cao@gmail.com', 'ACTIVE', null, [
    ['Snow', 'CAT', 'FEMALE', 'Mèo Ragdoll', 2, 4.4, true, 'MONITORING', null],
  ]],
  ['03', 'Đinh Công Sơn', '0976 123 789', null, 'UNCLAIMED', null, [
    ['Lucky', 'DOG', 'MALE', 'Golden Retriever', 4, 29, false, 'STABLE', null],
  ]],
]

function customers(providerId: string, prefix: string, rows: CustomerRow[], clock: SeedClock): StoredCustomer[] {
  return rows.map(([key, fullName, phone, email, status, note, pets], index) => ({
    id: `cust-${prefix}-${key}`,
    providerId,
    fullName,
    phone,
    email,
    avatarUrl: null,
    status,
    note,
    lastSeenAt: status === 'ACTIVE' ? clock.hoursFromNow(-(index * 7 + 2)) : null,
    winbackSentAt: null,
    monthlyReportSent: null,
    pets: pets.map(([name, species, gender, breed, ageYears, weightKg, sterilized, healthStatus, allergies], petIndex): StoredPet => ({
      id: `pet-${prefix}-${key}-${petIndex + 1}`,
      name,
      species,
      gender,
      dob: clock.daysFromNow(-Math.round(ageYears * 365) - index * 11),
      weightKg,
      breed,
      allergies,
      sterilized,
      healthStatus,
      avatarUrl: null,
    })),
  }))
}

export function seedCustomers(clock: SeedClock): StoredCustomer[] {
  return [...customers('prov-an-binh', 'ab', AN_BINH, clock), ...customers('prov-mai-spa', 'mai', MAI_SPA, clock)]
}
