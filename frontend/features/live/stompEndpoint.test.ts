import { describe, expect, it } from 'vitest'
import { stompEndpoint } from './stompEndpoint'

describe('STOMP endpoint', () => {
  it.each([
    ['http://127.0.0.1:8787', 'http://localhost:3000', 'ws://127.0.0.1:8787/ws'],
    ['https://api.clinora.vn/', 'http://localhost:3000', 'wss://api.clinora.vn/ws'],
    ['https://api.clinora.vn/backend', 'http://x', 'wss://api.clinora.vn/backend/ws'],
    ['/api', 'https://portal.clinora.vn', 'wss://portal.clinora.vn/ws'],
    ['', 'http://127.0.0.1:4173', 'ws://127.0.0.1:4173/ws'],
    ['/api', 'clinora://localhost', null],
  ])('base %j on page %j', (base, origin, expected) => {
    expect(stompEndpoint(base, origin)).toBe(expected)
  })
})
