import { isApiError } from '@core'

/**
 * True when the backend refused because what the popup shows is out of date: the item or the
 * supplier was removed or hidden elsewhere (404), or the stock changed under it (409).
 */
export function isStaleRefusal(error: unknown): boolean {
  return isApiError(error) && (error.status === 404 || error.status === 409)
}
