import type { LocationQuery } from 'vue-router'
import type { OpeningQuery } from './useMessagesScreen'

function first(value: LocationQuery[string] | undefined): string | undefined {
  const text = Array.isArray(value) ? value[0] : value
  return typeof text === 'string' && text.trim() !== '' ? text : undefined
}

/** The customer another screen asked to open ("/messages?customerId=…&name=…&phone=…"). */
export function openingQuery(query: LocationQuery): OpeningQuery {
  const customerId = first(query.customerId)
  const name = first(query.name)
  const phone = first(query.phone)
  return { ...(customerId ? { customerId } : {}), ...(name ? { name } : {}), ...(phone ? { phone } : {}) }
}
