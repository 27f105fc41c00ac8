import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, MAI_SPA, OWNER, signIn, startDemo } from '../testing/demoSession.ts'

let server: DemoServer
let accessToken: string

beforeAll(async () => {
  server = await startDemo()
  accessToken = await signIn(server.app, OWNER)
})

afterAll(async () => {
  await server.app.close()
})

async function reviews(providerId?: string): Promise<Record<string, unknown>[]> {
  const response = await server.app.inject({ method: 'GET', url: '/api/v1/provider/reviews', headers: clinicHeaders(accessToken, providerId) })
  expect(response.statusCode).toBe(200)
  return response.json() as Record<string, unknown>[]
}

describe('reviews', () => {
  it('lists the clinic reviews newest first, all in one answer', async () => {
    const list = await reviews()
    expect(list.length).toBeGreaterThan(20)
    const times = list.map((review) => Date.parse(review.createdAt as string))
    expect(times).toEqual([...times].sort((a, b) => b - a))
    expect(list.every((review) => Number.isInteger(review.rating) && (review.rating as number) >= 1 && (review.rating as number) <= 5)).toBe(true)
    expect((await reviews(MAI_SPA)).map((review) => review.authorName)).toEqual(['Lý Thanh Tâm', 'Cao Ngọc Hân', 'Đinh Công Sơn'])
  })

  it('leaves out what the owner did not give rather than sending null', async () => {
    const list = await reviews()
    const anonymous = list.find((review) => !('authorName' in review))
    expect(anonymous).toBeDefined()
    expect(list.some((review) => !('comment' in review))).toBe(true)
    expect(list.flatMap((review) => Object.values(review)).includes(null)).toBe(false)
  })
})
