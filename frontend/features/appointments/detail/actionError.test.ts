import { describe, expect, it } from 'vitest'
import { actionErrorMessage } from './actionError'

class FailedCall extends Error {
  constructor(
    message: string,
    readonly data: unknown,
  ) {
    super(message)
  }
}

describe('action error text', () => {
  it.each([
    ['the backend explains the refusal', new FailedCall('[PATCH] "/x": 409 Conflict', { message: 'Không đủ tồn kho "Amoxicillin"' }), 'Không đủ tồn kho "Amoxicillin"'],
    ['the body has no message', new FailedCall('[PATCH] "/x": 500 Internal Server Error', {}), '[PATCH] "/x": 500 Internal Server Error'],
    ['the body is text', new FailedCall('[PATCH] "/x": 502 Bad Gateway', 'Bad gateway'), '[PATCH] "/x": 502 Bad Gateway'],
    ['a blank backend message', new FailedCall('[PATCH] "/x": 409 Conflict', { message: '  ' }), '[PATCH] "/x": 409 Conflict'],
    ['an error without message', new Error(''), 'Có lỗi xảy ra'],
    ['something that is not an error', 'boom', 'Có lỗi xảy ra'],
  ])('%s', (_name, error, expected) => {
    expect(actionErrorMessage(error, 'Có lỗi xảy ra')).toBe(expected)
  })
})
