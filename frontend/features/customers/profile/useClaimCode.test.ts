import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope } from 'vue'
import { SnackbarQueue } from '@ui'

const repository = { issueClaimToken: vi.fn() }
vi.mock('../api/customerRepository', () => ({ useCustomerRepository: () => repository }))

const { useClaimCode } = await import('./useClaimCode')

const START = Date.parse('2026-03-15T03:00:00Z')

function mountClaim() {
  const scope = effectScope()
  const render = vi.fn(async (text: string) => `data:image/png;base64,${text}`)
  const claim = scope.run(() => useClaimCode(() => 'c1', { now: () => Date.now(), render }))!
  return { claim, scope, render }
}

describe('claim code', () => {
  beforeEach(() => {
    vi.useFakeTimers({ now: START })
    vi.clearAllMocks()
  })
  afterEach(() => {
    vi.useRealTimers()
    vi.restoreAllMocks()
  })

  it('counts down every second and expires', async () => {
    repository.issueClaimToken.mockResolvedValue({ token: 'tok-1', expiresAt: new Date(START + 90_000).toISOString() })
    const { claim, scope, render } = mountClaim()
    await claim.issue()
    expect(render).toHaveBeenCalledWith('tok-1')
    expect(claim.picture.value).toContain('tok-1')
    expect(claim.remaining.value).toBe('1:30')
    await vi.advanceTimersByTimeAsync(1000)
    expect(claim.remaining.value).toBe('1:29')
    expect(claim.expired.value).toBe(false)
    await vi.advanceTimersByTimeAsync(89_000)
    expect(claim.expired.value).toBe(true)
    scope.stop()
  })

  it('issues a new code each time, even before the old one expires', async () => {
    repository.issueClaimToken
      .mockResolvedValueOnce({ token: 'tok-1', expiresAt: new Date(START + 600_000).toISOString() })
      .mockResolvedValueOnce({ token: 'tok-2', expiresAt: new Date(START + 600_000).toISOString() })
    const { claim, scope } = mountClaim()
    await claim.issue()
    claim.stop()
    await claim.issue()
    expect(repository.issueClaimToken).toHaveBeenCalledTimes(2)
    expect(claim.picture.value).toContain('tok-2')
    scope.stop()
  })

  it('shows the failure in the box and a snackbar, with no ticking', async () => {
    const snackbar = vi.spyOn(SnackbarQueue, 'error').mockImplementation(() => 0)
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    repository.issueClaimToken.mockRejectedValueOnce(new Error('Khách hàng đã có tài khoản app'))
    const { claim, scope } = mountClaim()
    await claim.issue()
    expect(claim.error.value).toBe('Khách hàng đã có tài khoản app')
    expect(snackbar).toHaveBeenCalledWith('Khách hàng đã có tài khoản app')
    expect(claim.picture.value).toBe('')
    expect(claim.issuing.value).toBe(false)
    expect(vi.getTimerCount()).toBe(0)
    scope.stop()
  })
})
