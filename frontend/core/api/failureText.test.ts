import { describe, expect, it } from 'vitest'
import { ApiError } from './ApiError'
import { failureText } from './failureText'

const URL = 'https://api.clinic.test/api/v1/inventory/items/i1/adjustments'
const FIXED = 'Không thể điều chỉnh tồn kho'

function refusal(data: unknown): ApiError {
  return new ApiError({ method: 'PATCH', url: URL, status: 409, statusText: 'Conflict', data })
}

describe('the text of a failed call', () => {
  it.each([
    ['the backend explains the refusal', refusal({ message: 'Không đủ tồn kho' }), `Không đủ tồn kho — [PATCH] "${URL}": 409 Conflict`],
    ['the body has no message', refusal({ error: 'Conflict' }), `[PATCH] "${URL}": 409 Conflict`],
    ['the message is blank', refusal({ message: '   ' }), `[PATCH] "${URL}": 409 Conflict`],
    ['the message is not text', refusal({ message: 42 }), `[PATCH] "${URL}": 409 Conflict`],
    ['the body is text', refusal('Conflict'), `[PATCH] "${URL}": 409 Conflict`],
    ['no answer arrived', new ApiError({ method: 'GET', url: URL, cause: new TypeError('Failed to fetch') }), `[GET] "${URL}": <no response> Failed to fetch`],
    [
      'the call timed out',
      new ApiError({ method: 'GET', url: URL, cause: new DOMException('The operation timed out.', 'TimeoutError') }),
      `[GET] "${URL}": <no response> The operation timed out.`,
    ],
    ['an error of the screen itself', new Error('Unreadable answer'), 'Unreadable answer'],
    ['an error without a message', new Error(''), FIXED],
    ['something that is not an error', 'boom', FIXED],
  ])('%s', (_case, error, expected) => {
    expect(failureText(error, FIXED)).toBe(expected)
  })

  it('never takes a message from something that only looks like a failed call', () => {
    expect(failureText(Object.assign(new Error('[PATCH] "/x": 409'), { data: { message: 'Không đủ tồn kho' } }), FIXED)).toBe('[PATCH] "/x": 409')
  })
})
