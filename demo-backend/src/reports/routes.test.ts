import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { appointmentIdOf } from '../seed/appointments.ts'
import { createSeedData } from '../seed/index.ts'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, OWNER, PINNED_NOW, signIn, startDemo } from '../testing/demoSession.ts'
import type { CommissionSummary } from './commission.ts'
import { reportSummary, type ReportSummary } from './summary.ts'

let server: DemoServer
let headers: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, OWNER))
})

afterEach(async () => {
  await server.app.close()
})

async function summary(): Promise<ReportSummary> {
  const response = await server.app.inject({ method: 'GET', url: '/api/v1/provider/reports/summary', headers })
  expect(response.statusCode).toBe(200)
  return response.json() as ReportSummary
}

async function commission(): Promise<CommissionSummary> {
  const response = await server.app.inject({ method: 'GET', url: '/api/v1/provider/reports/commission-summary', headers })
  expect(response.statusCode).toBe(200)
  return response.json() as CommissionSummary
}

async function complete(key: string, items: unknown[] = []) {
  const response = await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${appointmentIdOf(key)}/complete`, headers, payload: { items } })
  expect(response.statusCode, response.body).toBe(200)
}

const sum = (entries: { amount: number }[]) => entries.reduce((total, entry) => total + entry.amount, 0)
const last = (entries: { amount: number }[]) => entries.at(-1)?.amount ?? 0
const staffRow = (report: CommissionSummary, fullName: string) => report.byStaff.find((row) => row.fullName === fullName)

describe('report summary', () => {
  it('covers the current month and the five before it, oldest first, and adds up', async () => {
    const report = await summary()
    expect(report.revenueByMonth.map((entry) => entry.month)).toEqual(['2024-10', '2024-11', '2024-12', '2025-01', '2025-02', '2025-03'])
    expect(report.costByMonth.map((entry) => entry.month)).toEqual(report.revenueByMonth.map((entry) => entry.month))
    expect(sum(report.revenueByMonth)).toBe(report.totalRevenue)
    expect(sum(report.costByMonth)).toBe(report.totalCost)
    expect(report.totalGrossProfit).toBe(report.totalRevenue - report.totalCost)
    expect(report.revenueByMonth.every((entry) => entry.amount > 0)).toBe(true)
    expect(report.totalCost).toBeGreaterThan(0)
    expect(report.atRiskThresholdDays).toBe(60)
    expect(report.atRiskCustomers).toEqual([expect.objectContaining({ customerId: 'cust-ab-10', fullName: 'Trương Văn Lộc' })])
    const [atRisk] = report.atRiskCustomers
    expect(atRisk?.daysSinceLastVisit).toBe(Math.floor((PINNED_NOW - Date.parse(atRisk?.lastVisitAt ?? '')) / 86_400_000))
    expect(atRisk?.daysSinceLastVisit).toBeGreaterThan(60)
  })

  it('moves revenue, cost, profit and commission when an appointment is completed', async () => {
    const [before, commissionBefore] = [await summary(), await commission()]
    // Cat vaccination (320 000đ, 5 % commission) assigned to the owner; one syringe from a batch costing 1 500đ.
    await complete('ab-t3', [{ inventoryItemId: 'item-ab-syringe', quantity: 1 }])
    const [after, commissionAfter] = [await summary(), await commission()]
    expect(after.totalRevenue - before.totalRevenue).toBe(320_000)
    expect(last(after.revenueByMonth) - last(before.revenueByMonth)).toBe(320_000)
    expect(after.totalCost - before.totalCost).toBe(1_500)
    expect(last(after.costByMonth) - last(before.costByMonth)).toBe(1_500)
    expect(after.totalGrossProfit - before.totalGrossProfit).toBe(318_500)
    const [owner, ownerBefore] = [staffRow(commissionAfter, 'Nguyễn Thị Lan'), staffRow(commissionBefore, 'Nguyễn Thị Lan')]
    expect((owner?.completedAppointmentCount ?? 0) - (ownerBefore?.completedAppointmentCount ?? 0)).toBe(1)
    expect((owner?.totalCommission ?? 0) - (ownerBefore?.totalCommission ?? 0)).toBe(16_000)
    expect(last(commissionAfter.commissionByMonth) - last(commissionBefore.commissionByMonth)).toBe(16_000)
  })

  it('takes a customer who comes back off the at-risk list and counts the repeat visit', async () => {
    const before = await summary()
    await complete('ab-f3-2')
    const after = await summary()
    expect(after.atRiskCustomers).toEqual([])
    expect(after.customersWithRepeatVisit).toBe(before.customersWithRepeatVisit + 1)
    expect(after.customersWithCompletedVisit).toBe(before.customersWithCompletedVisit)
  })

  it('counts nothing for an appointment that is not completed', async () => {
    const before = await summary()
    await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${appointmentIdOf('ab-t3')}/no-show`, headers })
    expect(await summary()).toEqual(before)
  })
})

describe('report window', () => {
  // The pinned day is 12 March 2025; the window opens on 1 October 2024, local time.
  const local = (year: number, month: number, day: number, hours = 0, minutes = 0) => new Date(year, month - 1, day, hours, minutes).toISOString()

  it.each([
    ['the first minute of the window', local(2024, 10, 1, 0, 0), '2024-10'],
    ['the last minute before it', local(2024, 9, 30, 23, 59), undefined],
    ['the last day of a month', local(2024, 12, 31, 23, 30), '2024-12'],
    ['an hour ago', new Date(PINNED_NOW - 3600_000).toISOString(), '2025-03'],
    ['an hour from now', new Date(PINNED_NOW + 3600_000).toISOString(), undefined],
  ])('places a visit completed at %s', (_name, completedAt, month) => {
    const data = createSeedData(new Date(PINNED_NOW))
    const visit = data.appointments.find((appointment) => appointment.id === appointmentIdOf('ab-o3'))
    if (visit === undefined) throw new Error('sample visit missing')
    const before = reportSummary(data, 'prov-an-binh', PINNED_NOW)
    visit.completedAt = completedAt
    const after = reportSummary(data, 'prov-an-binh', PINNED_NOW)
    // The visit (a 200 000đ check-up) leaves the month it was in and lands in its new month, if any.
    expect(after.totalRevenue - before.totalRevenue).toBe(month === undefined ? -200_000 : 0)
    const moved = after.revenueByMonth.find((entry) => entry.month === month)
    const was = before.revenueByMonth.find((entry) => entry.month === month)
    if (month !== undefined && month !== '2025-02') expect((moved?.amount ?? 0) - (was?.amount ?? 0)).toBe(200_000)
  })
})

describe('report volume (test route)', () => {
  it('spreads the added appointments over the window, four in five completed, and the figures follow', async () => {
    const completedCount = () => server.store.data.appointments.filter((appointment) => appointment.status === 'COMPLETED').length
    const [before, completedBefore] = [await summary(), completedCount()]
    const response = await server.app.inject({ method: 'POST', url: '/__test__/report-volume', payload: { appointments: 600 } })
    expect(response.statusCode, response.body).toBe(200)
    const after = await summary()
    const added = after.revenueByMonth.map((entry, index) => entry.amount - (before.revenueByMonth[index]?.amount ?? 0))
    expect(added.every((amount) => amount > 0)).toBe(true)
    expect(completedCount() - completedBefore).toBe(480)
    expect(sum(after.revenueByMonth)).toBe(after.totalRevenue)
  })

  it.each([[0], [1.5], ['many'], [50_001]])('refuses %s appointments with a message', async (appointments) => {
    const response = await server.app.inject({ method: 'POST', url: '/__test__/report-volume', payload: { appointments } })
    expect(response.statusCode).toBe(400)
    expect(response.json()).toEqual(expect.objectContaining({ message: expect.stringContaining('appointments') }))
  })
})
