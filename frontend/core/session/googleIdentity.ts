import { onMounted, onScopeDispose, ref, type Ref } from 'vue'
import { GSI_LOADER_ID } from '../config/runtimeConfigTypes'

/** What the pages use of the Google Identity Services library. */
export interface GoogleCredentialResponse {
  credential: string
}

export interface GoogleButtonOptions {
  theme: 'outline' | 'filled_blue' | 'filled_black'
  size: 'large' | 'medium' | 'small'
  shape: 'rectangular' | 'pill' | 'circle' | 'square'
  width: number
  text: 'signin_with' | 'signup_with' | 'continue_with' | 'signin'
}

export interface GoogleIdentityApi {
  initialize(config: { client_id: string; callback: (response: GoogleCredentialResponse) => void }): void
  renderButton(parent: HTMLElement, options: GoogleButtonOptions): void
}

declare global {
  interface Window {
    /** Set by the Google Identity Services script (see `loadGoogleIdentityScript`). */
    google?: { accounts?: { id?: GoogleIdentityApi } }
  }
}

/** The library once its script has run, else null. */
export function googleIdentityApi(): GoogleIdentityApi | null {
  const id = typeof window === 'undefined' ? undefined : window.google?.accounts?.id
  return id && typeof id.initialize === 'function' && typeof id.renderButton === 'function' ? id : null
}

/**
 * Starts loading the Google Identity Services script unless it is there or on its way. A browser's
 * start document loads it at once; the desktop shell signs in natively and leaves it out, so a page
 * that shows the web button there (the invitation page) asks for it here.
 */
export function loadGoogleIdentityScript(doc: Document = document): void {
  const src = doc.getElementById(GSI_LOADER_ID)?.dataset.src
  if (!src || googleIdentityApi()) return
  if (Array.from(doc.scripts).some((script) => script.getAttribute('src') === src)) return
  const script = doc.createElement('script')
  script.src = src
  script.async = true
  script.defer = true
  doc.head.appendChild(script)
}

export type GoogleButtonStatus = 'loading' | 'ready' | 'failed'

export interface GoogleSignInButtonOptions {
  /** Element the button is rendered into. */
  target: Ref<HTMLElement | null>
  /** The web client id (`googleClientId`). */
  clientId: () => string
  width: number
  onCredential: (credential: string) => void
  /** @default 100 */
  intervalMs?: number
  /** @default 50 */
  maxChecks?: number
}

/**
 * Waits for the Google Identity Services library (checking every `intervalMs`, at most
 * `maxChecks` times), then initialises it and renders its sign-in button into `target`.
 */
export function useGoogleSignInButton(options: GoogleSignInButtonOptions): { status: Ref<GoogleButtonStatus> } {
  const intervalMs = options.intervalMs ?? 100
  const maxChecks = options.maxChecks ?? 50
  const status = ref<GoogleButtonStatus>('loading')
  let timer: ReturnType<typeof setInterval> | null = null
  let checks = 0

  function stop(): void {
    if (timer !== null) clearInterval(timer)
    timer = null
  }

  function render(api: GoogleIdentityApi): void {
    try {
      api.initialize({
        client_id: options.clientId(),
        callback: (response) => options.onCredential(response.credential),
      })
      const target = options.target.value
      if (!target) throw new Error('The sign-in button placeholder is missing')
      api.renderButton(target, { theme: 'outline', size: 'large', shape: 'rectangular', width: options.width, text: 'signin_with' })
      status.value = 'ready'
    } catch (error) {
      console.error('Failed to initialize Google Sign-In:', error)
      status.value = 'failed'
    }
  }

  function check(): void {
    checks += 1
    const api = googleIdentityApi()
    if (api) {
      stop()
      render(api)
    } else if (checks >= maxChecks) {
      stop()
      status.value = 'failed'
    }
  }

  onMounted(() => {
    loadGoogleIdentityScript()
    timer = setInterval(check, intervalMs)
  })
  onScopeDispose(stop)

  return { status }
}
