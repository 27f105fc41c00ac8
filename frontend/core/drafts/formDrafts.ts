import { browserSessionStorage } from '../app/browserStorage'

/** Session storage prefix of every form's unsaved draft; signing out or switching clinic removes them all. */
export const FORM_DRAFT_PREFIX = 'draft:'
/** Where earlier versions kept the new record's draft, without saying whose it was. */
const OWNERLESS_DRAFT_PREFIX = 'record_draft:'

/** Who a draft belongs to: one user in one clinic. */
export interface DraftOwner {
  email: string
  providerId: string
}

/** "draft:" + form + the owner's e-mail and clinic, so that nobody else's draft is ever read back. */
export function formDraftKey(form: string, owner: DraftOwner): string {
  return `${FORM_DRAFT_PREFIX}${form}:${encodeURIComponent(owner.email)}:${encodeURIComponent(owner.providerId)}`
}

/** Removes every form draft, whoever it belongs to. */
export function clearFormDrafts(storage: Storage | undefined = browserSessionStorage()): void {
  if (!storage) return
  const keys: string[] = []
  try {
    for (let i = 0; i < storage.length; i++) {
      const key = storage.key(i)
      if (key?.startsWith(FORM_DRAFT_PREFIX) || key?.startsWith(OWNERLESS_DRAFT_PREFIX)) keys.push(key)
    }
    for (const key of keys) storage.removeItem(key)
  } catch (error) {
    console.warn('Could not remove the form drafts:', error)
  }
}
