import * as v from 'valibot'

/** The form name of the half-written new record; its storage key also names the user and the clinic. */
export const NEW_RECORD_DRAFT_FORM = 'record_new'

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

/** Where the screen keeps its draft: a session storage and the key of whoever is signed in (null: nowhere). */
export interface DraftPlace {
  storage: Storage | undefined
  key: () => string | null
}

export function saveDraft(place: DraftPlace, draft: NewRecordDraft): void {
  const key = place.key()
  if (key === null) return
  try {
    place.storage?.setItem(key, JSON.stringify(draft))
  } catch (error) {
    console.warn('Could not keep the record draft:', error)
  }
}

/** The stored draft of this entry; an unreadable one is dropped. */
export function readDraft({ storage, key: keyNow }: DraftPlace, origin: string): NewRecordDraft | undefined {
  const key = keyNow()
  if (key === null) return undefined
  const raw = storage?.getItem(key)
  if (raw === null || raw === undefined) return undefined
  let parsed: unknown
  try {
    parsed = JSON.parse(raw)
  } catch {
    parsed = undefined
  }
  const result = v.safeParse(draftSchema, parsed)
  if (!result.success) {
    storage?.removeItem(key)
    return undefined
  }
  return result.output.origin === origin ? result.output : undefined
}

export function clearDraft({ storage, key: keyNow }: DraftPlace): void {
  const key = keyNow()
  if (key !== null) storage?.removeItem(key)
}
