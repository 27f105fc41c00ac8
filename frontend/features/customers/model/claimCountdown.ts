/** Milliseconds left before `expiresAt`; 0 when it has passed, is missing or unreadable. */
export function remainingMs(expiresAt: string | null | undefined, now: number): number {
  if (!expiresAt) return 0
  const end = Date.parse(expiresAt)
  return Number.isNaN(end) ? 0 : Math.max(0, end - now)
}

/** A code with no expiry, or one not after now, is expired. */
export function isClaimExpired(expiresAt: string | null | undefined, now: number): boolean {
  return remainingMs(expiresAt, now) <= 0
}

/** Whole minutes, ":", seconds with two digits (1:30, 0:05, 10:00). */
export function formatRemaining(ms: number): string {
  const totalSeconds = Math.floor(Math.max(0, ms) / 1000)
  const minutes = Math.floor(totalSeconds / 60)
  const seconds = totalSeconds % 60
  return `${minutes}:${String(seconds).padStart(2, '0')}`
}
