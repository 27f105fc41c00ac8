import * as v from 'valibot'

/** Session storage key of the half-written new record. */
export const NEW_RECORD_DRAFT_KEY = 'record_draft:new'

const text = v.string()
const medicineSchema = v.object({
  name: text,
  dosage: text,
  timesOfDay: v.array(text),
  durationDays: text,
  instructions: text,
  unitPrice: text,
  quantity: text,
})
const purchaseSchema = v.object({ itemName: text, category: text, note: text, unitPrice: text, quantity: text })

const draftSchema = v.object({
  /** Where the screen was opened from (its query); a draft is only taken back by the same entry. */
  origin: text,
  customerId: v.nullable(text),
  petId: v.nullable(text),
  recordType: v.nullable(text),
  appointmentId: v.nullable(text),
  linkMode: v.picklist(['new', 'existing']),
  linkRecordId: v.nullable(text),
  title: text,
  visitDate: v.nullable(text),
  subjective: text,
  objective: text,
  assessment: text,
  plan: text,
  careInstructions: text,
  weight: text,
  medicines: v.array(medicineSchema),
  purchases: v.array(purchaseSchema),
})
export type NewRecordDraft = v.InferOutput<typeof draftSchema>

/** The entry's identity: the same query gives the same origin. */
export function draftOrigin(query: { customerId?: string | null; petId?: string | null; appointmentId?: string | null }): string {
  return JSON.stringify([query.customerId ?? '', query.petId ?? '', query.appointmentId ?? ''])
}

export function saveDraft(storage: Storage | undefined, draft: NewRecordDraft): void {
  try {
    storage?.setItem(NEW_RECORD_DRAFT_KEY, JSON.stringify(draft))
  } catch (error) {
    console.warn('Could not keep the record draft:', error)
  }
}

/** The stored draft of this entry; an unreadable one is dropped. */
export function readDraft(storage: Storage | undefined, origin: string): NewRecordDraft | undefined {
  const raw = storage?.getItem(NEW_RECORD_DRAFT_KEY)
  if (raw === null || raw === undefined) return undefined
  let parsed: unknown
  try {
    parsed = JSON.parse(raw)
  } catch {
    parsed = undefined
  }
  const result = v.safeParse(draftSchema, parsed)
  if (!result.success) {
    storage?.removeItem(NEW_RECORD_DRAFT_KEY)
    return undefined
  }
  return result.output.origin === origin ? result.output : undefined
}

export function clearDraft(storage: Storage | undefined): void {
  storage?.removeItem(NEW_RECORD_DRAFT_KEY)
}

export function sessionStore(): Storage | undefined {
  try {
    return typeof window === 'undefined' ? undefined : window.sessionStorage
  } catch {
    return undefined
  }
}
