import DOMPurify from 'dompurify'

/** The markup without scripts, event handlers, script links or other active content. */
export function sanitizeHtml(html: string | null | undefined): string {
  if (!html) return ''
  return DOMPurify.sanitize(html, { USE_PROFILES: { html: true } })
}
