/** One entry of the sidebar: where it goes, its label (also the page title) and its icon. */
export interface NavEntry {
  path: string
  label: string
  icon: string
}

/** The sidebar's entries, in order; every signed-in user sees all of them. */
export const NAV_ENTRIES: readonly NavEntry[] = [
  { path: '/', label: 'Tổng quan', icon: 'fa-solid fa-chart-pie' },
  { path: '/appointments', label: 'Lịch hẹn', icon: 'fa-solid fa-calendar-days' },
  { path: '/reminders', label: 'Nhắc lịch', icon: 'fa-solid fa-bell' },
  { path: '/customers', label: 'Khách hàng & Thú cưng', icon: 'fa-solid fa-users' },
  { path: '/records', label: 'Tra cứu bệnh án', icon: 'fa-solid fa-file-medical' },
  { path: '/messages', label: 'Tin nhắn', icon: 'fa-solid fa-comments' },
  { path: '/reviews', label: 'Đánh giá', icon: 'fa-solid fa-star' },
  { path: '/care-guides', label: 'Cẩm nang', icon: 'fa-solid fa-book-open' },
  { path: '/services', label: 'Cài đặt dịch vụ', icon: 'fa-solid fa-briefcase-medical' },
  { path: '/inventory', label: 'Kho vật tư', icon: 'fa-solid fa-pills' },
  { path: '/reports', label: 'Báo cáo', icon: 'fa-solid fa-chart-line' },
  { path: '/settings', label: 'Cài đặt phòng khám', icon: 'fa-solid fa-gear' },
]

export const DEFAULT_PAGE_TITLE = 'Clinora'

/** An entry is current on its own path and, except "/", on every path below it. */
export function isEntryCurrent(entryPath: string, routePath: string): boolean {
  if (routePath === entryPath) return true
  return entryPath !== '/' && routePath.startsWith(`${entryPath}/`)
}

/** The header title: the exact entry, else the deepest entry the path lies under, else "Clinora". */
export function pageTitleFor(routePath: string, entries: readonly NavEntry[] = NAV_ENTRIES): string {
  const exact = entries.find((entry) => entry.path === routePath)
  if (exact) return exact.label
  let best: NavEntry | undefined
  for (const entry of entries) {
    if (entry.path === '/' || !routePath.startsWith(`${entry.path}/`)) continue
    if (!best || entry.path.length > best.path.length) best = entry
  }
  return best?.label ?? DEFAULT_PAGE_TITLE
}
