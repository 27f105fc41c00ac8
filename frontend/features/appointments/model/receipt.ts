import { format } from 'date-fns'
import * as v from 'valibot'
import { shortCode } from './appointment'
import { toDate } from './display'
import { formatReceiptMoney, toAmount } from './money'
import { AppointmentDataError, moneyValueSchema } from './schema'

const optionalText = v.nullish(v.string())

export const receiptItemSchema = v.object({
  name: optionalText,
  price: v.nullish(moneyValueSchema),
})

/** The backend's receipt of a completed appointment; the amounts are the backend's own. */
export const receiptSchema = v.object({
  clinicLogoUrl: optionalText,
  clinicName: optionalText,
  clinicAddress: optionalText,
  clinicPhone: optionalText,
  appointmentId: v.string(),
  visitDate: optionalText,
  customerName: optionalText,
  customerPhone: optionalText,
  petName: optionalText,
  petSpecies: optionalText,
  items: v.nullish(v.array(receiptItemSchema)),
  total: moneyValueSchema,
})
export type Receipt = v.InferOutput<typeof receiptSchema>

/** Reads a receipt record; throws `AppointmentDataError` when it cannot be shown. */
export function parseReceipt(input: unknown): Receipt {
  const result = v.safeParse(receiptSchema, input)
  if (!result.success) throw new AppointmentDataError('receipt record', result.issues)
  return result.output
}

export interface ReceiptLine {
  name: string
  price: string
}

/** What the printed sheet shows, with every fallback applied. */
export interface ReceiptView {
  logoUrl: string | undefined
  clinicName: string
  clinicAddress: string | undefined
  /** "SĐT: …", when the clinic has a phone. */
  clinicPhoneLine: string | undefined
  /** "Mã lịch hẹn: XXXXXXXX · Ngày khám: d/m/yyyy" */
  codeLine: string
  customerName: string
  customerPhone: string | undefined
  petName: string
  petSpecies: string | undefined
  lines: ReceiptLine[]
  total: string
}

/** The "vi-VN" numeric date: day/month/year without leading zeros (5/1/2025). */
export function formatReceiptDate(value: string | null | undefined): string {
  const date = toDate(value)
  return date ? format(date, 'd/M/yyyy') : ''
}

const orUndefined = (text: string | null | undefined): string | undefined => text || undefined

export function receiptView(receipt: Receipt): ReceiptView {
  return {
    logoUrl: orUndefined(receipt.clinicLogoUrl),
    clinicName: receipt.clinicName || 'Phòng khám',
    clinicAddress: orUndefined(receipt.clinicAddress),
    clinicPhoneLine: receipt.clinicPhone ? `SĐT: ${receipt.clinicPhone}` : undefined,
    codeLine: `Mã lịch hẹn: ${shortCode(receipt.appointmentId)} · Ngày khám: ${formatReceiptDate(receipt.visitDate)}`,
    customerName: receipt.customerName || '—',
    customerPhone: orUndefined(receipt.customerPhone),
    petName: receipt.petName || '—',
    petSpecies: orUndefined(receipt.petSpecies),
    lines: (receipt.items ?? []).map((item) => ({
      name: item.name || 'Dịch vụ',
      price: formatReceiptMoney(toAmount(item.price)),
    })),
    // A total below zero is a discount larger than the price: nobody is paid to come.
    total: formatReceiptMoney(Math.max(0, toAmount(receipt.total))),
  }
}
