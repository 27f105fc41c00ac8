/**
 * Turns the start document's prefetch hints of one group (`data-prefetch-group`, written by the
 * build) into preloads: a prefetch is fetched when the browser is idle, if at all, and while its
 * link is in the document the module loader does not issue a preload of its own for the same
 * file. Called once the app knows the group is needed for the first screen.
 */
export function promotePrefetchHints(group: string, doc: Document = window.document): void {
  for (const link of doc.querySelectorAll<HTMLLinkElement>('link[rel="prefetch"][data-prefetch-group]')) {
    if (link.dataset.prefetchGroup !== group) continue
    if (link.getAttribute('as') === 'script') {
      link.removeAttribute('as')
      link.rel = 'modulepreload'
    } else {
      link.rel = 'preload'
    }
  }
}

/**
 * The hint group of one screen's own files that no module imports (the sign-in page's picture),
 * named after the screen's route: `data-prefetch-group="screen:login"` in the start document.
 */
export function screenHintGroup(routeName: string): string {
  return `screen:${routeName}`
}
