/** The page-to-native bridge the desktop shell injects before any page script runs. */
export interface ClinoraShellBridge {
  invoke(command: string, args: Record<string, unknown>, options: Record<string, unknown>): Promise<unknown>
}

declare global {
  interface Window {
    clinoraShell?: ClinoraShellBridge
  }
}

export const NATIVE_LOGIN_FAILED = 'Đăng nhập Google thất bại.'

/** True inside the desktop shell. */
export function isDesktopShell(): boolean {
  return typeof window !== 'undefined' && window.isClinoraDesktop === true
}

/** Runs the shell's Google sign-in and resolves with the Google ID token. */
export async function requestNativeGoogleIdToken(): Promise<string> {
  const bridge = window.clinoraShell
  if (!bridge) throw new Error(NATIVE_LOGIN_FAILED)
  const idToken = await bridge.invoke('google_login', {}, {})
  if (typeof idToken !== 'string' || idToken === '') throw new Error(NATIVE_LOGIN_FAILED)
  return idToken
}

/** What a failed native sign-in shows: the shell's text when it sent one, else a fixed text. */
export function nativeLoginFailureMessage(reason: unknown): string {
  return typeof reason === 'string' && reason !== '' ? reason : NATIVE_LOGIN_FAILED
}
