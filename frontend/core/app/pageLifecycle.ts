/**
 * Whether the page is being left (reload, navigation to another document, closing). While it
 * is, calls the browser abandons fail without meaning anything about the session, so nothing
 * may be written to the stored sign-in. The portal never cancels leaving, so once begun it runs
 * to its end; a page brought back from the back-forward cache starts anew.
 */
let leaving = false
let watching = false

export function isPageLeaving(): boolean {
  return leaving
}

/** Starts following the page's lifecycle; safe to call more than once. */
export function watchPageLifecycle(target: Pick<Window, 'addEventListener'> = window): void {
  if (watching) return
  watching = true
  const markLeaving = () => {
    leaving = true
  }
  target.addEventListener('beforeunload', markLeaving)
  target.addEventListener('pagehide', markLeaving)
  target.addEventListener('pageshow', () => {
    leaving = false
  })
}

/** For tests: forget the state and the listeners' installation. */
export function resetPageLifecycle(): void {
  leaving = false
  watching = false
}
