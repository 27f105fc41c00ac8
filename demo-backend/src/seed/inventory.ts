import type { StoredBatch, StoredInventoryItem, StoredSupplier, StoredUsage } from '../inventory/model.ts'
import { appointmentIdOf } from './appointments.ts'
import type { SeedClock } from './time.ts'

type ItemRow = [key: string, name: string, unit: string, category: string | null, threshold: number, sellingPrice: number | null, active: boolean]

/** [item key, batch suffix, supplier, code, received days ago, expires in days (null: no expiry), received, remaining, cost per unit] */
type BatchRow = [string, string, string | null, string | null, number, number | null, number, number, number]

const ITEMS: [providerId: string, prefix: string, ItemRow[]][] = [
  ['prov-an-binh', 'ab', [
    ['amox', 'Amoxicillin 250mg', 'viên', 'Thuốc', 20, 5_000, true],
    ['vac5', 'Vaccine 5 bệnh Vanguard Plus 5', 'lọ', 'Vaccine', 5, 350_000, true],
    ['rabies', 'Vaccine dại Rabisin', 'lọ', 'Vaccine', 5, 120_000, true],
    ['drontal', 'Drontal Plus (tẩy giun chó)', 'viên', 'Thuốc', 10, 45_000, true],
    ['saline', 'Nước muối sinh lý NaCl 0,9% 500ml', 'chai', 'Vật tư y tế', 5, 25_000, true],
    ['syringe', 'Kim tiêm 3ml', 'cái', 'Vật tư y tế', 10, null, true],
    ['meloxicam', 'Meloxicam 1,5mg/ml', 'ml', 'Thuốc', 50, 8_000, true],
    ['gauze', 'Băng gạc vô trùng', 'cuộn', 'Vật tư y tế', 2, 15_000, true],
    ['otomax', 'Thuốc nhỏ tai Otomax (ngừng nhập)', 'tuýp', 'Thuốc', 2, 180_000, false],
  ]],
  ['prov-mai-spa', 'mai', [
    ['shampoo', 'Sữa tắm Bio-Groom', 'chai', 'Dụng cụ chăm sóc', 5, null, true],
  ]],
]

const SUPPLIERS: StoredSupplier[] = [
  { id: 'sup-ab-1', providerId: 'prov-an-binh', name: 'Công ty TNHH Thú y Việt Pháp' },
  { id: 'sup-ab-2', providerId: 'prov-an-binh', name: 'Nhà thuốc thú y Sài Gòn Vet' },
  { id: 'sup-mai-1', providerId: 'prov-mai-spa', name: 'Đại lý Pet Care Miền Nam' },
]

const BATCHES: BatchRow[] = [
  ['ab-amox', '1', 'sup-ab-2', 'AMX-2405', 90, 300, 200, 200, 2_400],
  ['ab-amox', '2', 'sup-ab-1', 'AMX-2411', 20, 25, 30, 16, 2_500],
  ['ab-vac5', '1', 'sup-ab-1', 'VG5-0312', 60, 40, 20, 4, 210_000],
  ['ab-vac5', '2', 'sup-ab-1', 'VG5-0520', 10, 180, 10, 10, 215_000],
  ['ab-rabies', '1', 'sup-ab-1', 'RB-7781', 30, 150, 15, 12, 70_000],
  ['ab-drontal', '1', 'sup-ab-2', null, 200, -10, 20, 3, 30_000],
  ['ab-drontal', '2', 'sup-ab-2', 'DRT-88', 15, 200, 20, 18, 30_000],
  ['ab-saline', '1', null, null, 45, 400, 30, 24, 12_000],
  ['ab-syringe', '1', 'sup-ab-2', null, 40, null, 100, 8, 1_500],
  ['ab-meloxicam', '1', 'sup-ab-1', 'MLX-15', 70, 12, 100, 60, 4_000],
  ['ab-gauze', '1', null, null, 25, null, 20, 15, 6_000],
  ['ab-otomax', '1', 'sup-ab-1', null, 300, 60, 10, 2, 120_000],
  ['mai-shampoo', '1', 'sup-mai-1', 'BG-01', 12, 500, 12, 9, 95_000],
]

/** Stock already taken out by completed sample appointments (the batches above are net of it). */
const USAGES: [appointmentKey: string, itemKey: string, batchSuffix: string, quantity: number][] = [
  ['ab-t1', 'ab-vac5', '1', 1],
  ['ab-t1', 'ab-syringe', '1', 1],
  ['ab-p2-1', 'ab-vac5', '1', 1],
  ['ab-p2-1', 'ab-drontal', '2', 2],
  ['ab-p3-1', 'ab-amox', '2', 14],
]

export function seedInventory(clock: SeedClock): {
  items: StoredInventoryItem[]
  suppliers: StoredSupplier[]
  batches: StoredBatch[]
  usages: StoredUsage[]
} {
  const items = ITEMS.flatMap(([providerId, prefix, rows]) =>
    rows.map(([key, name, unit, category, reorderThreshold, sellingPrice, isActive]) => ({
      id: `item-${prefix}-${key}`,
      providerId,
      name,
      unit,
      category,
      reorderThreshold,
      sellingPrice,
      isActive,
    })),
  )
  const batches = BATCHES.map(([itemKey, suffix, supplierId, batchCode, receivedAgo, expiresIn, received, remaining, cost]) => ({
    id: `batch-${itemKey}-${suffix}`,
    itemId: `item-${itemKey}`,
    supplierId,
    batchCode,
    receivedDate: clock.at(-receivedAgo, '09:00'),
    expiryDate: expiresIn === null ? null : clock.at(expiresIn, '00:00'),
    quantityReceived: received,
    quantityRemaining: remaining,
    costPricePerUnit: cost,
  }))
  const usages = USAGES.map(([appointmentKey, itemKey, suffix, quantity], index) => ({
    id: `usage-seed-${index + 1}`,
    providerId: itemKey.startsWith('mai-') ? 'prov-mai-spa' : 'prov-an-binh',
    appointmentId: appointmentIdOf(appointmentKey),
    itemId: `item-${itemKey}`,
    quantity,
    usedAt: clock.hoursFromNow(-1),
    takenFrom: [{ batchId: `batch-${itemKey}-${suffix}`, quantity }],
  }))
  return { items, suppliers: SUPPLIERS.map((supplier) => ({ ...supplier })), batches, usages }
}
