import { readNumberInput } from '@ui'
import { checkMedicineTimes, hasLineNumberErrors, LINE_NUMBERS_SUMMARY, REPEATED_TIMES_SUMMARY, WEIGHT_LIMITS, type MedicineRow, type PurchaseRow } from './lines'

export type FieldKey =
  | 'customer'
  | 'pet'
  | 'recordType'
  | 'title'
  | 'weight'
  | 'subjective'
  | 'objective'
  | 'assessment'
  | 'plan'
  | 'medicines'
  | 'purchases'
  | 'reason'
export type FieldErrors = Partial<Record<FieldKey, string>>

export interface SoapTexts {
  subjective: string
  objective: string
  assessment: string
  plan: string
  careInstructions: string
}

const empty = (text: string | null | undefined) => (text ?? '').trim() === ''

const SOAP_MESSAGES = {
  subjective: 'Vui lòng nhập nội dung Chủ quan (S)',
  objective: 'Vui lòng nhập nội dung Khách quan (O)',
  assessment: 'Vui lòng nhập nội dung Đánh giá (A)',
  plan: 'Vui lòng nhập nội dung Kế hoạch (P)',
} as const

function soapErrors(soap: SoapTexts): FieldErrors {
  const errors: FieldErrors = {}
  for (const key of ['subjective', 'objective', 'assessment', 'plan'] as const) {
    if (empty(soap[key])) errors[key] = SOAP_MESSAGES[key]
  }
  return errors
}

function lineErrors(medicines: MedicineRow[], purchases: readonly PurchaseRow[]): FieldErrors {
  const errors: FieldErrors = {}
  if (checkMedicineTimes(medicines)) errors.medicines = REPEATED_TIMES_SUMMARY
  else if (hasLineNumberErrors(medicines)) errors.medicines = LINE_NUMBERS_SUMMARY
  if (hasLineNumberErrors(purchases)) errors.purchases = LINE_NUMBERS_SUMMARY
  return errors
}

export interface CreateFormInput extends SoapTexts {
  customerId: string | null
  petId: string | null
  recordType: string | null
  appointmentId: string | null
  title: string
  weight: string
  linkMode: 'new' | 'existing'
  linkRecordId: string | null
}

export const LINKED_VISIT_NEEDS_APPOINTMENT = 'Chọn "Lịch hẹn liên quan" là buổi khám lần này để gắn vào hồ sơ'

/** The creation screen's messages, the first applicable one per field. */
export function validateCreate(form: CreateFormInput, medicines: MedicineRow[], purchases: readonly PurchaseRow[] = []): FieldErrors {
  const errors: FieldErrors = {}
  if (!form.customerId) errors.customer = 'Vui lòng chọn khách hàng'
  if (!form.petId) errors.pet = 'Vui lòng chọn thú cưng'
  const weight = readNumberInput(form.weight, WEIGHT_LIMITS)
  if (weight.error !== undefined) errors.weight = weight.error
  Object.assign(errors, lineErrors(medicines, purchases))
  if (form.linkMode === 'existing' && form.linkRecordId) {
    if (!form.appointmentId) errors.recordType = LINKED_VISIT_NEEDS_APPOINTMENT
    if (empty(form.title)) errors.title = 'Vui lòng nhập chẩn đoán / tiêu đề'
    return errors
  }
  if (!form.recordType) errors.recordType = 'Vui lòng chọn loại khám'
  if (empty(form.title)) errors.title = 'Vui lòng nhập tiêu đề'
  return { ...errors, ...soapErrors(form) }
}

export const REASON_REQUIRED = 'Vui lòng nhập lý do khi sửa/xoá thuốc hoặc đồ cần mua đã có sẵn'

/** The editing screen's messages: the SOAP texts, the medicine times and the reason for changed lines. */
export function validateEdit(
  soap: SoapTexts,
  medicines: MedicineRow[],
  existingChanged: boolean,
  reason: string,
  purchases: readonly PurchaseRow[] = [],
): FieldErrors {
  const errors: FieldErrors = { ...soapErrors(soap), ...lineErrors(medicines, purchases) }
  if (existingChanged && empty(reason)) errors.reason = REASON_REQUIRED
  return errors
}

export const hasErrors = (errors: FieldErrors) => Object.values(errors).some(Boolean)
