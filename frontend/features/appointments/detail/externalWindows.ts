/**
 * Windows the detail screen opens. Inside the desktop shell an app path opens a second app
 * window of the requested size and any other address goes to the system browser; in a browser
 * both open a new window or tab.
 */

/** Room for the 36 rem receipt sheet with its margins, and a page's height. */
export const RECEIPT_WINDOW_FEATURES = 'popup,width=640,height=800'

export function receiptPath(appointmentId: string): string {
  return `/appointments/${encodeURIComponent(appointmentId)}/receipt`
}

export function openReceiptWindow(appointmentId: string, open: typeof window.open = window.open.bind(window)): void {
  open(receiptPath(appointmentId), '_blank', RECEIPT_WINDOW_FEATURES)
}

/** A document attachment, without giving the new page a handle on this one. */
export function openDocument(url: string, open: typeof window.open = window.open.bind(window)): void {
  open(url, '_blank', 'noopener,noreferrer')
}
