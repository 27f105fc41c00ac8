import { randomBytes } from 'node:crypto'
import { HttpError } from '../http-errors.ts'
import type { StoredClaimToken, StoredCustomer } from './model.ts'

/** How long a claim code shown at the counter stays usable. */
export const CLAIM_TOKEN_TTL_MS = 10 * 60_000

/**
 * A new claim code for an unclaimed customer. Earlier codes of the same
 * customer are retired, so only the code on the screen can be scanned.
 */
export function issueClaimToken(tokens: StoredClaimToken[], customer: StoredCustomer, now: number): StoredClaimToken {
  if (customer.status !== 'UNCLAIMED') {
    throw new HttpError(409, 'Khách hàng đã có tài khoản app — không cần mã nhận hồ sơ.')
  }
  for (const earlier of tokens) {
    if (earlier.customerId === customer.id && earlier.state === 'LIVE') earlier.state = 'RETIRED'
  }
  const token: StoredClaimToken = {
    token: randomBytes(24).toString('base64url'),
    customerId: customer.id,
    providerId: customer.providerId,
    issuedAt: new Date(now).toISOString(),
    expiresAt: new Date(now + CLAIM_TOKEN_TTL_MS).toISOString(),
    state: 'LIVE',
  }
  tokens.push(token)
  return token
}

/**
 * What the owner's app does with a scanned code: the customer record becomes
 * the owner's. A code works once, and only while it is live and unexpired.
 */
export function redeemClaimToken(
  tokens: StoredClaimToken[],
  customers: StoredCustomer[],
  text: string,
  now: number,
): StoredCustomer {
  const token = tokens.find((candidate) => candidate.token === text)
  if (token === undefined) throw new HttpError(404, 'Mã nhận hồ sơ không tồn tại.')
  if (token.state === 'USED') throw new HttpError(409, 'Mã nhận hồ sơ đã được dùng.')
  if (token.state === 'RETIRED') throw new HttpError(410, 'Mã nhận hồ sơ đã được thay bằng mã mới.')
  if (Date.parse(token.expiresAt) <= now) throw new HttpError(410, 'Mã nhận hồ sơ đã hết hạn.')
  const customer = customers.find((candidate) => candidate.id === token.customerId)
  if (customer === undefined || customer.status !== 'UNCLAIMED') throw new HttpError(409, 'Hồ sơ này đã được nhận.')
  token.state = 'USED'
  customer.status = 'ACTIVE'
  return customer
}
