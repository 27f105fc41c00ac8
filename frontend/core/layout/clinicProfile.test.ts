import { afterEach, describe, expect, it, vi } from 'vitest'
import { clinicCardView, loadClinicProfileOnce, providerTypeLabel, useClinicProfile } from './clinicProfile'

describe('providerTypeLabel', () => {
  it.each<[unknown, string]>([
    ['VET_CLINIC', 'Phòng khám thú y'],
    ['SPA_GROOMING', 'Spa & chăm sóc lông'],
    ['BOARDING', 'Lưu trú thú cưng'],
    ['TRANSPORT', 'Vận chuyển thú cưng'],
    ['DOG_WALKING', 'Dắt chó đi dạo'],
    ['HOME_VET', 'Khám tại nhà'],
    ['PET_SHOP', 'Cửa hàng thú cưng'],
    ['RESCUE_ORG', 'Tổ chức cứu hộ'],
    ['OTHER', 'Khác'],
    ['CAT_CAFE', 'Đối tác Clinora'],
    ['constructor', 'Đối tác Clinora'],
    [null, 'Đối tác Clinora'],
    [undefined, 'Đối tác Clinora'],
  ])('%s → %s', (type, label) => {
    expect(providerTypeLabel(type)).toBe(label)
  })
})

describe('clinicCardView', () => {
  it('falls back when there is no profile', () => {
    expect(clinicCardView(null)).toEqual({
      name: 'Phòng khám',
      fullName: 'Phòng khám',
      typeLabel: 'Đối tác Clinora',
      logoUrl: null,
      isVerified: false,
      phone: null,
      email: null,
      address: null,
    })
  })

  it('draws a name, an address or an e-mail longer than any field allows shortened, the whole name kept for the tooltip', () => {
    const long = 'a'.repeat(100_000)
    const view = clinicCardView({ name: long, address: long, email: long, phone: long })
    expect(view.name).toBe(`${'a'.repeat(200)}…`)
    expect(view.fullName).toBe(long)
    expect([view.address, view.email, view.phone]).toEqual([view.name, view.name, view.name])
  })

  it.each(['javascript:alert(1)', 'data:text/html,x', 'file:///a.png'])('draws no logo from %j', (logoUrl) => {
    expect(clinicCardView({ name: 'An Bình', logoUrl }).logoUrl).toBeNull()
  })

  it('shows the fields that are present and only a true verification', () => {
    const view = clinicCardView({ name: 'An Bình', providerType: 'VET_CLINIC', isVerified: null, phone: '0901', email: '', address: '  ' })
    expect(view).toMatchObject({ name: 'An Bình', typeLabel: 'Phòng khám thú y', isVerified: false, phone: '0901', email: null, address: null })
  })
})

describe('loadClinicProfileOnce', () => {
  afterEach(() => {
    useClinicProfile().value = null
    vi.restoreAllMocks()
  })

  it('fetches while the shared value is empty and keeps it afterwards', async () => {
    const fetchProfile = vi.fn().mockResolvedValue({ name: 'An Bình' })
    await loadClinicProfileOnce(fetchProfile)
    await loadClinicProfileOnce(fetchProfile)
    expect(fetchProfile).toHaveBeenCalledTimes(1)
    expect(useClinicProfile().value).toEqual({ name: 'An Bình' })
  })

  it('logs a failure and tries again next time', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    const fetchProfile = vi.fn().mockRejectedValueOnce(new Error('down')).mockResolvedValueOnce({ name: 'An Bình' })
    await loadClinicProfileOnce(fetchProfile)
    expect(useClinicProfile().value).toBeNull()
    expect(error).toHaveBeenCalledWith('Failed to load clinic profile:', expect.any(Error))
    await loadClinicProfileOnce(fetchProfile)
    expect(useClinicProfile().value).toEqual({ name: 'An Bình' })
  })

  it.each<[string, string | null, string | null, number, string]>([
    ['the same clinic keeps the profile', 'p1', 'p1', 1, 'An Bình'],
    ['another clinic fetches its own', 'p1', 'p2', 2, 'Mai Spa'],
    ['no clinic any more drops the old one', 'p1', null, 2, 'Mai Spa'],
  ])('after signing in again: %s', async (_name, firstProvider, nextProvider, fetches, shownName) => {
    const fetchProfile = vi.fn().mockResolvedValueOnce({ name: 'An Bình' }).mockResolvedValueOnce({ name: 'Mai Spa' })
    await loadClinicProfileOnce(fetchProfile, firstProvider)
    await loadClinicProfileOnce(fetchProfile, nextProvider)
    expect(fetchProfile).toHaveBeenCalledTimes(fetches)
    expect(useClinicProfile().value).toEqual({ name: shownName })
  })
})
