import { useAuthStore } from '../session/authStore'
import { formDraftKey } from './formDrafts'

/**
 * The session storage key of `form`'s draft for whoever is signed in now, in the current clinic;
 * null while either is unknown (signed out), so that nothing is kept or read back then.
 */
export function useFormDraftKey(form: string): () => string | null {
  const auth = useAuthStore()
  return () => {
    const email = auth.user?.email
    const providerId = auth.currentProviderId
    return auth.isAuthenticated && email && providerId ? formDraftKey(form, { email, providerId }) : null
  }
}
