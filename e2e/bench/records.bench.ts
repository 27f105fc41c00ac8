/**
 * Rendering figure of the medical record viewer in Chromium: a record of 30 visits with 60 photo
 * thumbnails, each visit with notes, two medicines and a purchase. Needs the demo backend and the
 * built front end on their e2e ports (as the Playwright configuration starts them). The record is
 * answered by the page itself, like the board's appointments. Prints medians; no thresholds.
 *
 *   npx tsx e2e/bench/records.bench.ts [runs]
 */
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { launchBenchBrowser, median, signInAsOwner, timed } from './benchKit.ts'

const RUNS = Number(process.argv[2] ?? 7)
const VISITS = 30
const PHOTOS_PER_VISIT = 2
const RECORD_ID = 'bench-record-30-visits'
/** A 1×1 PNG served for every thumbnail. */
const PICTURE = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==', 'base64')

function benchRecord(providerId: string): unknown {
  const start = Date.UTC(2026, 0, 5, 2)
  const visits = Array.from({ length: VISITS }, (_, v) => {
    const visitDate = new Date(start + v * 3 * 86_400_000).toISOString()
    return {
      id: `visit-${v}`,
      visitDate,
      title: `Tái khám lần ${v + 1}`,
      appointmentId: null,
      subjective: `Chủ nuôi kể lần ${v + 1}: bé ăn ít hơn, hay gãi tai.\nNgủ nhiều hơn bình thường.`,
      objective: 'Nhiệt độ 38,7°C, tai phải đỏ, có dịch nâu.',
      assessment: 'Viêm tai ngoài do nấm men.',
      plan: 'Vệ sinh tai, nhỏ thuốc 7 ngày.',
      careInstructions: 'Giữ tai khô, không tắm trong 1 tuần.',
      medications: [
        { id: `m-${v}-1`, name: 'Otomax', dosage: '3 giọt', timesOfDay: ['08:00', '19:00'], startDate: visitDate, endDate: new Date(Date.parse(visitDate) + 7 * 86_400_000).toISOString(), instructions: 'Nhỏ tai phải', unitPrice: 180_000, quantity: 1 },
        { id: `m-${v}-2`, name: 'Apoquel 5,4mg', dosage: '1/2 viên', timesOfDay: ['08:00'], startDate: null, endDate: null, instructions: null, unitPrice: null, quantity: null },
      ],
      supplies: [{ id: `s-${v}`, itemName: 'Dung dịch vệ sinh tai', category: 'GROOMING', note: 'Dùng hằng ngày', unitPrice: 95_000, quantity: 1 }],
      attachments: Array.from({ length: PHOTOS_PER_VISIT }, (_, p) => ({ id: `photo-${v}-${p}`, fileUrl: `${DEMO_BACKEND_URL}/bench-photos/${v}-${p}.png` })),
    }
  })
  return {
    id: RECORD_ID,
    title: 'Viêm tai ngoài tái phát',
    recordType: 'CHECKUP',
    visitDate: visits[0]?.visitDate,
    petId: 'bench-pet',
    petName: 'Mochi',
    petSpecies: 'DOG',
    customerName: 'Nguyễn Văn An',
    customerPhone: '0901 234 567',
    vetName: 'Trần Quang Minh',
    providerId,
    providerName: 'Phòng khám An Bình',
    attachments: visits.flatMap((visit) => visit.attachments),
    visits,
  }
}

const browser = await launchBenchBrowser()
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: 'vi-VN' })
  await signInAsOwner(page, '/records', 'records-list')
  const providerId = await page.evaluate(() => localStorage.getItem('current_provider_id') ?? '')
  const record = benchRecord(providerId)
  await page.route(`${DEMO_BACKEND_URL}/api/v1/provider/medical-records/${RECORD_ID}`, (route) => route.fulfill({ json: record }))
  await page.route(`${DEMO_BACKEND_URL}/api/v1/appointments?*`, (route) => route.fulfill({ json: { items: [], totalElements: 0 } }))
  await page.route(`${DEMO_BACKEND_URL}/bench-photos/*`, (route) => route.fulfill({ body: PICTURE, contentType: 'image/png' }))
  // The look-up lists the one record, so the viewer is opened from its row as a user would.
  await page.route(`${DEMO_BACKEND_URL}/api/v1/provider/medical-records?*`, (route) =>
    route.fulfill({ json: { items: [{ ...(record as object), visits: undefined }], totalElements: 1 } }),
  )
  await page.evaluate(() => sessionStorage.setItem('filters:v2:records', JSON.stringify({ customerId: 'bench-customer', currentPage: 1, pageSize: 10 })))
  await page.reload()
  await page.getByTestId('records-table').waitFor()

  const ready = `document.querySelectorAll('[data-testid="record-visit"]').length === ${VISITS} && document.querySelectorAll('[data-testid="record-photo"] img').length === ${VISITS * PHOTOS_PER_VISIT}`
  const openViewer = () => page.getByRole('button', { name: 'Chi tiết' }).first().click()
  const backToList = async () => {
    await page.getByRole('button', { name: 'Quay lại danh sách' }).first().click()
    await page.getByTestId('records-table').waitFor()
  }
  // Warm-up: the viewer's chunk and the thumbnails.
  await timed(page, openViewer, ready)
  await backToList()

  const runs: number[] = []
  for (let run = 0; run < RUNS; run++) {
    runs.push(await timed(page, openViewer, ready))
    await backToList()
  }
  console.log(
    `records: viewer with ${VISITS} visits and ${VISITS * PHOTOS_PER_VISIT} photo thumbnails ready in ${median(runs).toFixed(0)} ms (median of ${RUNS}; runs ${runs.map((v) => v.toFixed(0)).join(', ')})`,
  )
} finally {
  await browser.close()
}
