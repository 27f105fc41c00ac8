import { expect, type Locator, type Page } from '@playwright/test'
import { signInFrom } from './web-session.ts'

/** Signs in on the board and shows next week's calendar; resolves the calendar. */
export async function openNextWeek(page: Page): Promise<Locator> {
  await signInFrom(page, '/appointments')
  await page.getByRole('tab', { name: 'Lịch' }).click()
  await page.getByRole('button', { name: 'Tuần' }).click()
  await page.getByRole('button', { name: 'Sau' }).click()
  const calendar = page.getByTestId('appointment-calendar')
  await expect(calendar.locator('.fc-timegrid-col[data-date]')).toHaveCount(7)
  return calendar
}

/** Clicks the middle of `day`'s column at `time` ("10:00:00"). */
export async function clickSlot(page: Page, calendar: Locator, day: string, time: string): Promise<void> {
  const lane = calendar.locator(`td.fc-timegrid-slot-lane[data-time="${time}"]`)
  await lane.scrollIntoViewIfNeeded()
  const column = (await calendar.locator(`.fc-timegrid-col.fc-day-${day}`).boundingBox())!
  const slot = (await lane.boundingBox())!
  await page.mouse.click(column.x + column.width / 2, slot.y + slot.height / 2)
}
