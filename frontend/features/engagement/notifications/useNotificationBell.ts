import { navigateTo } from '@core'
import { useIntervalFn } from '@vueuse/core'
import { computed, ref } from 'vue'
import { useNotificationRepository, type NotificationRepository } from '../api/notificationRepository'
import type { UserNotificationEntry } from '../model'
import { notificationTarget } from './notificationTarget'

export const UNREAD_POLL_MS = 20_000

export interface NotificationBellOptions {
  repository?: NotificationRepository
  navigate?: (path: string) => Promise<void> | void
  pollMs?: number
  /** Told the count after every poll (the desktop notifier watches it). */
  onCount?: (count: number, previous: number | null) => void
}

/** The badge text: the count, "99+" above 99, nothing at 0. */
export function badgeText(count: number): string {
  if (count <= 0) return ''
  return count > 99 ? '99+' : String(count)
}

/** The bell's state: the polled unread count, the panel and its list, marking read and following an entry. */
export function useNotificationBell(options: NotificationBellOptions = {}) {
  const repository = options.repository ?? useNotificationRepository()
  const navigate = options.navigate ?? ((path: string) => navigateTo(path))

  const count = ref(0)
  const open = ref(false)
  const loading = ref(false)
  const loadFailed = ref(false)
  const entries = ref<UserNotificationEntry[]>([])
  const badge = computed(() => badgeText(count.value))
  let polled = false

  async function refreshCount(): Promise<void> {
    try {
      const next = await repository.unreadCount()
      const previous = polled ? count.value : null
      polled = true
      count.value = next
      options.onCount?.(next, previous)
    } catch {
      // The badge keeps its last value.
    }
  }

  useIntervalFn(() => void refreshCount(), options.pollMs ?? UNREAD_POLL_MS, { immediateCallback: true })

  /** Reloads the list; the entries already shown stay until the new ones arrive, and stay when loading fails. */
  async function loadList(): Promise<void> {
    loading.value = true
    try {
      entries.value = await repository.list(false)
      loadFailed.value = false
    } catch {
      loadFailed.value = true
    } finally {
      loading.value = false
    }
  }

  function toggle(): void {
    open.value = !open.value
    if (open.value) void loadList()
  }

  function close(): void {
    open.value = false
  }

  async function choose(entry: UserNotificationEntry): Promise<void> {
    if (!entry.read) {
      try {
        await repository.markRead(entry.id)
        entries.value = entries.value.map((item) => (item.id === entry.id ? { ...item, read: true } : item))
        count.value = Math.max(0, count.value - 1)
      } catch {
        // Stays unread.
      }
    }
    const target = notificationTarget(entry)
    if (target === null) return
    open.value = false
    await navigate(target)
  }

  async function markAllRead(): Promise<void> {
    try {
      await repository.markAllRead()
      entries.value = entries.value.map((item) => ({ ...item, read: true }))
      count.value = 0
    } catch {
      // The entries stay as they are.
    }
  }

  return { count, badge, open, loading, loadFailed, entries, toggle, close, choose, markAllRead, refreshCount, loadList }
}
