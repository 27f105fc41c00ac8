/**
 * Addresses a picture element may load: web addresses, object URLs made in this page and inline
 * image data. Anything else (`javascript:`, `file:`, `data:text/html`, relative paths) is refused.
 */
export function isPictureAddress(address: string | null | undefined): address is string {
  if (typeof address !== 'string') return false
  const trimmed = address.trim()
  if (trimmed === '') return false
  if (/^data:image\//i.test(trimmed)) return true
  try {
    const protocol = new URL(trimmed).protocol
    return protocol === 'https:' || protocol === 'http:' || protocol === 'blob:'
  } catch {
    return false
  }
}

/** The address when a picture element may load it, else null. */
export function pictureAddress(address: string | null | undefined): string | null {
  return isPictureAddress(address) ? address.trim() : null
}
