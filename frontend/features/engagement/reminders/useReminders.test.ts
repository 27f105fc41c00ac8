import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope, nextTick } from 'vue'
import { SnackbarQueue } from '@ui'
import type { ReminderApi } from './reminderApi'
import type { Reminder } from '../model'
import { SEARCH_DEBOUNCE_MS, useReminders } from './useReminders'

const REMINDER: Reminder = {
  id: 'r1', petId: 'p1', pet: { name: 'Lu', species: 'DOG', avatarUrl: null }, customer: { fullName: 'An' }, type: 'VACCINE',
  title: 'Tiêm', dueDate: '2025-03-20T02:00:00.000Z', channels: ['PUSH'], note: null, status: 'ACTIVE',
  sentNotificationAt: null, ownerApproved: false, sendLogs: [],
}

function fakeApi(): ReminderApi & { [K in keyof ReminderApi]: ReturnType<typeof vi.fn> } {
  return {
    list: vi.fn().mockResolvedValue({ items: [REMINDER], totalElements: 1 }),
    summary: vi.fn().mockResolvedValue({ byType: [], byChannel: [] }),
    suggestions: vi.fn().mockResolvedValue([]),
    detail: vi.fn().mockResolvedValue(REMINDER),
    create: vi.fn().mockResolvedValue(undefined),
    update: vi.fn().mockResolvedValue(REMINDER),
    send: vi.fn().mockResolvedValue({ ...REMINDER, sentNotificationAt: '2025-03-12T03:00:00.000Z' }),
    cancel: vi.fn().mockResolvedValue(undefined),
    pets: vi.fn().mockResolvedValue([{ id: 'p1', name: 'Lu', ownerName: 'An' }]),
  } as never
}

describe('reminders screen', () => {
  const scope = effectScope()
  beforeEach(() => {
    sessionStorage.clear()
    vi.useFakeTimers()
  })
  afterEach(() => {
    vi.useRealTimers()
    vi.restoreAllMocks()
  })

  it('asks once, 350 ms after the last key, from page 1', async () => {
    const api = fakeApi()
    const screen = scope.run(() => useReminders(api))!
    screen.page.value = 3
    await nextTick()
    api.list.mockClear()
    for (const text of ['L', 'Lu', 'Lu ']) {
      screen.search.value = text
      await nextTick()
      await vi.advanceTimersByTimeAsync(SEARCH_DEBOUNCE_MS - 50)
    }
    expect(api.list).not.toHaveBeenCalled()
    await vi.advanceTimersByTimeAsync(60)
    expect(api.list).toHaveBeenCalledTimes(1)
    expect(api.list).toHaveBeenLastCalledWith({ page: 0, size: 10, search: 'Lu' })
    expect(JSON.parse(sessionStorage.getItem('filters:v2:reminders') ?? '{}')).toMatchObject({ search: 'Lu ', page: 1 })
  })

  it.each([
    ['an invalid date', [{ __isDate: true, iso: 'not a date' }, null]],
    ['a date as plain text', ['2025-13-45', null]],
    ['a range that is no list', 'hôm nay'],
  ])('falls back to no date range when the stored one holds %s', async (_name, dateRange) => {
    sessionStorage.setItem('filters:v2:reminders', JSON.stringify({ page: 2, pageSize: 10, type: 'ALL', status: 'ACTIVE', dateRange, search: '' }))
    const api = fakeApi()
    const error = vi.spyOn(SnackbarQueue, 'error')
    const screen = scope.run(() => useReminders(api))!
    expect(screen.dateRange.value).toEqual([null, null])
    await screen.open()
    await vi.runAllTimersAsync()
    expect(api.list).toHaveBeenCalled()
    expect(error).not.toHaveBeenCalled()
    expect(screen.rows.value).toHaveLength(1)
  })

  it('a stored page past the end lands on the last page with rows, asking no more than twice', async () => {
    sessionStorage.setItem('filters:v2:reminders', JSON.stringify({ page: 3, pageSize: 10, type: '', status: '', dateRange: [null, null], search: '' }))
    const api = fakeApi()
    api.list.mockImplementation(async ({ page }: { page: number }) => (page === 0 ? { items: [REMINDER], totalElements: 1 } : { items: [], totalElements: 1 }))
    const screen = scope.run(() => useReminders(api))!
    screen.open()
    await vi.runAllTimersAsync()
    expect(api.list.mock.calls.map(([query]) => query.page)).toEqual([2, 0])
    expect(screen.page.value).toBe(1)
    expect(screen.rows.value).toEqual([REMINDER])
  })

  it('keeps the creation popup open with its input when saving fails', async () => {
    const api = fakeApi()
    api.create.mockRejectedValue(new Error('500'))
    const error = vi.spyOn(SnackbarQueue, 'error')
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const screen = scope.run(() => useReminders(api, () => new Date(2025, 2, 12, 10)))!
    await screen.openCreation()
    screen.creation.value = { ...screen.creation.value, petId: 'p1', title: ' Tiêm dại ', dueDate: new Date(2025, 2, 20), note: '' }
    await screen.submitCreation()
    expect(api.create).toHaveBeenCalledWith({
      petId: 'p1', type: 'VACCINE', title: 'Tiêm dại', dueDate: new Date(2025, 2, 20, 9).toISOString(), channels: ['PUSH'],
    })
    expect(error).toHaveBeenCalledWith('Tạo nhắc lịch thất bại')
    expect(screen.creationOpen.value).toBe(true)
    expect(screen.creation.value.title).toBe(' Tiêm dại ')
  })

  it.each<[string, string | null, ((note: string) => string) | null, Record<string, unknown>]>([
    ['an untouched note is left out of the body', 'Khách hẹn chiều', null, {}],
    ['a changed note is sent trimmed', 'Khách hẹn chiều', (note) => `${note} thứ 7 `, { note: 'Khách hẹn chiều thứ 7' }],
    ['a cleared note is sent empty', 'Khách hẹn chiều', () => '', { note: '' }],
    ['a note typed where there was none is sent', null, () => 'Gọi trước', { note: 'Gọi trước' }],
  ])('the edit popup shows the stored note; %s', async (_case, stored, change, notePart) => {
    const api = fakeApi()
    const screen = scope.run(() => useReminders(api, () => new Date(2025, 2, 12, 10)))!
    screen.openEdit({ ...REMINDER, note: stored })
    expect(screen.edit.value.note).toBe(stored ?? '')
    if (change) screen.edit.value.note = change(screen.edit.value.note)
    await screen.submitEdit()
    expect(api.update).toHaveBeenCalledWith('r1', { title: 'Tiêm', dueDate: REMINDER.dueDate, ...notePart })
  })

  it.each<[string, string, Date]>([
    ['an overdue suggestion offers today', '2025-02-20T02:00:00.000Z', new Date(2025, 2, 12)],
    ['a suggestion due later offers its own date', '2025-03-30T02:00:00.000Z', new Date('2025-03-30T02:00:00.000Z')],
  ])('"Tạo nhắc": %s, and the reminder can be created', async (_case, suggestedDueDate, offered) => {
    const api = fakeApi()
    const screen = scope.run(() => useReminders(api, () => new Date(2025, 2, 12, 10)))!
    await screen.createFromSuggestion({
      petId: 'p1', petName: 'Lu', petSpecies: 'DOG', petAvatarUrl: null, customerName: 'An', type: 'VACCINE', typeLabel: 'Tiêm vaccine',
      lastVisitDate: '2024-02-20T02:00:00.000Z', lastTitle: null, suggestedDueDate, daysUntilDue: -20, overdue: true,
    })
    expect(screen.creation.value.dueDate).toEqual(offered)
    await screen.submitCreation()
    expect(screen.creationErrors.value).toEqual({})
    expect(api.create).toHaveBeenCalledTimes(1)
  })

  it.each<[string, Date | null, Record<string, string>, string | null]>([
    ['left as it is, an overdue due date stands and is sent unchanged', null, {}, '2025-03-01T02:00:00.000Z'],
    ['moved to another past day, it is refused', new Date(2025, 2, 2), { dueDate: 'Ngày đến hạn không được trước ngày hiện tại' }, null],
    ['moved to today, it is sent at 09:00', new Date(2025, 2, 12), {}, new Date(2025, 2, 12, 9).toISOString()],
  ])('editing an overdue reminder: its due date %s', async (_case, chosen, errors, sent) => {
    const api = fakeApi()
    const screen = scope.run(() => useReminders(api, () => new Date(2025, 2, 12, 10)))!
    screen.openEdit({ ...REMINDER, dueDate: '2025-03-01T02:00:00.000Z' })
    screen.edit.value.title = 'Tiêm nhắc lại'
    if (chosen) screen.edit.value.dueDate = chosen
    await nextTick()
    await screen.submitEdit()
    expect(screen.editErrors.value).toEqual(errors)
    if (sent === null) expect(api.update).not.toHaveBeenCalled()
    else expect(api.update).toHaveBeenCalledWith('r1', { title: 'Tiêm nhắc lại', dueDate: sent })
  })

  it('replaces the sent row with the answer', async () => {
    const api = fakeApi()
    const screen = scope.run(() => useReminders(api))!
    screen.open()
    await vi.runAllTimersAsync()
    await screen.send(REMINDER)
    expect(screen.rows.value[0]?.sentNotificationAt).toBe('2025-03-12T03:00:00.000Z')
    expect(screen.sendingId.value).toBeNull()
  })
})
