/**
 * The backend's WebSocket endpoint "/ws", derived from the API base URL: the page's own origin
 * stands in for a base that is not an http(s) address; "http" becomes "ws" (so https gives wss),
 * one trailing "/" is dropped and "/ws" appended. Null when no WebSocket address results (a page
 * served from a custom scheme with a relative API base).
 */
export function stompEndpoint(apiBaseUrl: string, pageOrigin: string): string | null {
  const base = apiBaseUrl.startsWith('http') ? apiBaseUrl : pageOrigin
  if (!base.startsWith('http')) return null
  const url = `ws${base.slice('http'.length)}`.replace(/\/$/, '')
  return `${url}/ws`
}
