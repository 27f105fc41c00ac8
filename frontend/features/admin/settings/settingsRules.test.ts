import { describe, expect, it } from 'vitest'
import { invitationLink } from './contactRules'
import { EMPTY_PROFILE_FORM, profileUpdateOf, validateProfileForm, type ProfileForm } from './profileForm'
import { copyMondayToWeekdays, defaultWeek, weekFromSchedule, withLunch, withOpen } from './week'

const VALID: ProfileForm = { ...EMPTY_PROFILE_FORM, name: 'An Bình', email: 'lienhe@anbinh.vn', phone: '0901234567', taxCode: '0312', address: '1 Lê Lợi' }

describe('invitation link', () => {
  it.each([
    ['http://127.0.0.1:4173', 'inv-open-7f3a9c2e', 'http://127.0.0.1:4173/invite/inv-open-7f3a9c2e'],
    ['https://portal.clinora.vn/', 'abc_DEF-123', 'https://portal.clinora.vn/invite/abc_DEF-123'],
    ['https://portal.clinora.vn', 'a/b?c', 'https://portal.clinora.vn/invite/a%2Fb%3Fc'],
  ])('%s + %s', (origin, token, link) => {
    expect(invitationLink(origin, token)).toBe(link)
  })
})

describe('clinic profile form', () => {
  it.each([
    ['a valid form', {}, {}],
    ['a phone with country code and separators', { phone: '+84 901-234-567' }, {}],
    ['a short phone', { phone: '0901' }, { phone: 'Số điện thoại không đúng định dạng' }],
    ['a phone with a letter', { phone: '090123456a' }, { phone: 'Số điện thoại không đúng định dạng' }],
    ['an e-mail with two dots', { email: 'lan..nguyen@anbinh.vn' }, { email: 'Email không đúng định dạng' }],
    ['an e-mail without a top-level domain', { email: 'lan@anbinh' }, { email: 'Email không đúng định dạng' }],
    ['empty required fields', { name: ' ', email: '', phone: '', taxCode: '', address: '' }, {
      name: 'Vui lòng nhập tên phòng khám',
      email: 'Vui lòng nhập email',
      phone: 'Vui lòng nhập số điện thoại',
      taxCode: 'Vui lòng nhập mã số thuế',
      address: 'Vui lòng nhập địa chỉ',
    }],
    ['a latitude that is not a number', { latitude: 'abc' }, { latitude: 'Vĩ độ phải là số từ -90 đến 90' }],
    ['a longitude out of range', { longitude: '190' }, { longitude: 'Kinh độ phải là số từ -180 đến 180' }],
  ])('%s', (_name, change: Partial<ProfileForm>, errors) => {
    expect(validateProfileForm({ ...VALID, ...change })).toEqual(errors)
  })

  it('sends coordinates as numbers, empty ones as null, and texts as typed', () => {
    expect(profileUpdateOf({ ...VALID, name: ' An Bình ', latitude: ' 20.8449 ', longitude: '' })).toMatchObject({
      name: ' An Bình ',
      latitude: 20.8449,
      longitude: null,
    })
  })
})

describe('working week', () => {
  it('keeps the default week for a schedule that is not seven days', () => {
    expect(weekFromSchedule(defaultWeek().slice(0, 6))).toBeUndefined()
    expect(weekFromSchedule(null)).toBeUndefined()
  })

  it('fills a day the seven entries miss with the default day', () => {
    const entries = defaultWeek().map((day) => (day.dayOfWeek === 3 ? { ...day, dayOfWeek: 9 } : { ...day, openTime: '07:00' }))
    const week = weekFromSchedule(entries)
    expect(week?.[2]).toMatchObject({ dayOfWeek: 3, openTime: '08:00' })
    expect(week?.[0]).toMatchObject({ dayOfWeek: 1, openTime: '07:00' })
  })

  it('opens a day with default times, closes it without times, and fills lunch', () => {
    const closed = withOpen(defaultWeek()[0]!, false)
    expect(closed).toMatchObject({ isClosed: true, openTime: null, closeTime: null })
    expect(withOpen(closed, true)).toMatchObject({ isClosed: false, openTime: '08:00', closeTime: '17:00' })
    expect(withLunch(closed, true)).toMatchObject({ lunchStart: '12:00', lunchEnd: '13:00' })
    expect(withLunch({ ...closed, lunchStart: '11:30', lunchEnd: '12:30' }, false)).toMatchObject({ lunchStart: null, lunchEnd: null })
  })

  it('copies Monday to Tuesday–Friday and leaves the weekend alone', () => {
    const week = defaultWeek().map((day) => (day.dayOfWeek === 1 ? { ...day, openTime: '07:30', lunchStart: '12:00', lunchEnd: '13:00' } : day))
    week[5] = { ...week[5]!, closeTime: '12:00' }
    const copied = copyMondayToWeekdays(week)
    expect(copied.slice(1, 5)).toEqual([2, 3, 4, 5].map((dayOfWeek) => ({ ...week[0], dayOfWeek })))
    expect(copied[5]).toEqual(week[5])
    expect(copied[6]).toEqual(week[6])
  })
})
