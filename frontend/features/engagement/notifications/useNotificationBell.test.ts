import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope } from 'vue'
import type { NotificationRepository } from '../api/notificationRepository'
import type { UserNotificationEntry } from '../model'
import { useNotificationBell } from './useNotificationBell'

const entries: UserNotificationEntry[] = [
  { id: 'n1', type: 'BOOKING', title: 'Lịch hẹn mới', content: '', read: false, createdAt: null, targetId: 'apt-1', redirectLink: null },
  { id: 'n2', type: 'AI_CHECK', title: 'Kiểm tra', content: '', read: false, createdAt: null, targetId: null, redirectLink: null },
  { id: 'n3', type: 'REMINDER', title: 'Nhắc', content: '', read: true, createdAt: null, targetId: null, redirectLink: null },
]

function start(overrides: Partial<NotificationRepository> = {}) {
  const repository: NotificationRepository = {
    list: vi.fn(async () => entries.map((entry) => ({ ...entry }))),
    unreadCount: vi.fn(async () => 2),
    markRead: vi.fn(async () => undefined),
    markAllRead: vi.fn(async () => undefined),
    ...overrides,
  }
  const navigate = vi.fn()
  const scope = effectScope()
  const bell = scope.run(() => useNotificationBell({ repository, navigate }))!
  return { bell, repository, navigate, scope }
}

describe('notification bell', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  it('polls the unread count every 20 s and keeps the last count when a poll fails', async () => {
    const unreadCount = vi.fn<() => Promise<number>>().mockResolvedValueOnce(3).mockRejectedValueOnce(new Error('down')).mockResolvedValueOnce(7)
    const { bell, scope } = start({ unreadCount })
    await vi.advanceTimersByTimeAsync(0)
    expect(bell.count.value).toBe(3)
    await vi.advanceTimersByTimeAsync(20_000)
    expect(bell.count.value).toBe(3)
    await vi.advanceTimersByTimeAsync(20_000)
    expect(bell.count.value).toBe(7)
    scope.stop()
    await vi.advanceTimersByTimeAsync(60_000)
    expect(unreadCount).toHaveBeenCalledTimes(3)
  })

  it('marks an unread entry read, lowers the count and navigates to its target', async () => {
    const { bell, repository, navigate, scope } = start()
    await vi.advanceTimersByTimeAsync(0)
    bell.toggle()
    await vi.advanceTimersByTimeAsync(0)
    await bell.choose(bell.entries.value[0]!)
    expect(repository.markRead).toHaveBeenCalledWith('n1')
    expect(bell.count.value).toBe(1)
    expect(bell.open.value).toBe(false)
    expect(navigate).toHaveBeenCalledWith('/appointments/apt-1')
    scope.stop()
  })

  it('keeps the panel open for an entry without a target, and sends no mark-read for a read entry', async () => {
    const { bell, repository, navigate, scope } = start()
    await vi.advanceTimersByTimeAsync(0)
    bell.toggle()
    await vi.advanceTimersByTimeAsync(0)
    await bell.choose(bell.entries.value[1]!)
    expect(bell.entries.value[1]!.read).toBe(true)
    expect(bell.open.value).toBe(true)
    expect(navigate).not.toHaveBeenCalled()
    await bell.choose(bell.entries.value[2]!)
    expect(repository.markRead).toHaveBeenCalledTimes(1)
    expect(navigate).toHaveBeenCalledWith('/reminders')
    scope.stop()
  })

  it('leaves an entry unread when marking fails, and marks all read on success only', async () => {
    const { bell, scope } = start({ markRead: vi.fn(async () => Promise.reject(new Error('x'))) })
    await vi.advanceTimersByTimeAsync(0)
    bell.toggle()
    await vi.advanceTimersByTimeAsync(0)
    await bell.choose(bell.entries.value[1]!)
    expect(bell.entries.value[1]!.read).toBe(false)
    expect(bell.count.value).toBe(2)
    await bell.markAllRead()
    expect(bell.entries.value.every((entry) => entry.read)).toBe(true)
    expect(bell.count.value).toBe(0)
    scope.stop()
  })

  it('keeps the shown entries while the list reloads and when a reload fails', async () => {
    let answer: (value: UserNotificationEntry[]) => void = () => undefined
    const list = vi
      .fn<NotificationRepository['list']>()
      .mockRejectedValueOnce(new Error('down'))
      .mockResolvedValueOnce(entries)
      .mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)))
      .mockRejectedValueOnce(new Error('down'))
    const { bell, scope } = start({ list })
    bell.toggle()
    await vi.advanceTimersByTimeAsync(0)
    expect(bell.entries.value).toEqual([])
    expect(bell.loadFailed.value).toBe(true)

    await bell.loadList()
    expect(bell.loadFailed.value).toBe(false)
    expect(bell.entries.value).toHaveLength(3)

    bell.close()
    bell.toggle()
    expect(bell.loading.value).toBe(true)
    expect(bell.entries.value).toHaveLength(3)
    answer([entries[0]!])
    await vi.advanceTimersByTimeAsync(0)
    expect(bell.entries.value).toHaveLength(1)

    bell.close()
    bell.toggle()
    await vi.advanceTimersByTimeAsync(0)
    expect(bell.loadFailed.value).toBe(true)
    expect(bell.entries.value).toHaveLength(1)
    scope.stop()
  })
})
