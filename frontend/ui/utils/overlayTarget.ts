/** Teleport target of popups and panels: the overlay host `#teleports`, else `body`. */
export function overlayTarget(): string {
  if (typeof document !== 'undefined' && document.getElementById('teleports')) return '#teleports'
  return 'body'
}
