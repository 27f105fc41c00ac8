import { describe, expect, it } from 'vitest'
import { latestRequest } from './latestRequest'

describe('latestRequest', () => {
  it('keeps only the request begun last current', () => {
    const requests = latestRequest()
    const first = requests.begin()
    expect(first()).toBe(true)
    const second = requests.begin()
    expect([first(), second()]).toEqual([false, true])
    const onBehalfOfSecond = requests.current()
    expect(onBehalfOfSecond()).toBe(true)
    requests.drop()
    expect([second(), onBehalfOfSecond()]).toEqual([false, false])
  })
})
