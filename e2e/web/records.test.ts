import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { backendGet, resetDemoBackend, signInFrom } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))

interface Appointment {
  id: string
  status: string
  medicalRecordId: string | null
  customer: { id: string; fullName: string } | null
  pet: { id: string; name: string } | null
}
interface RecordSummary {
  id: string
  title: string
}
interface MedicalRecord {
  id: string
  title: string
  visits: { id: string; title: string; attachments: { id: string }[]; medications: { name: string }[] }[]
}

/** A 1×1 PNG. */
const PICTURE = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==', 'base64')
/** Markup and emoji typed by a user stay text. */
const UNICODE_TITLE = 'Viêm da dị ứng 🐶 <b>đậm</b> & "trích dẫn"'

test.beforeEach(async ({ page }) => {
  test.setTimeout(120_000)
  await resetDemoBackend()
  // Reloads and leaving with unsaved changes ask first; the tests answer yes.
  page.on('dialog', (dialog) => void dialog.accept())
})

const snackbar = (page: Page, text: string | RegExp): Locator => page.locator('[role="status"], [role="alert"]').filter({ hasText: text }).first()

async function choose(page: Page, label: string, option: string | RegExp): Promise<void> {
  await page.getByLabel(label, { exact: true }).click()
  await page.getByRole('option', { name: option }).first().click()
}

async function typeName(card: Locator, label: string, name: string): Promise<void> {
  await card.getByLabel(label, { exact: true }).click()
  const search = card.page().getByRole('combobox', { name: 'Tìm kiếm hoặc nhập mới...' })
  await search.fill(name)
  await search.press('Enter')
}

/** A pet with two completed appointments that have no record yet: the first and the second visit. */
async function petWithTwoVisits(page: Page): Promise<[Appointment, Appointment]> {
  const from = new Date(Date.now() - 60 * 86_400_000).toISOString()
  const answer = await backendGet<{ items: Appointment[] }>(page, `/api/v1/appointments?status=COMPLETED&size=200&dateFrom=${encodeURIComponent(from)}`)
  const open = answer.items.filter((appointment) => appointment.medicalRecordId === null && appointment.pet && appointment.customer)
  for (const appointment of open) {
    const other = open.find((candidate) => candidate.id !== appointment.id && candidate.pet?.id === appointment.pet?.id)
    if (other) return [appointment, other]
  }
  throw new Error('The seed has no pet with two completed appointments without a record')
}

async function fillSoap(page: Page, text: string): Promise<void> {
  for (const label of ['Chủ quan (Subjective)', 'Khách quan (Objective)', 'Đánh giá (Assessment)', 'Kế hoạch (Plan)']) {
    await page.getByLabel(label, { exact: true }).fill(`${text} — ${label}`)
  }
}

/** Every key and value of both storages of the page, as one text. */
async function storedTexts(page: Page): Promise<string> {
  return page.evaluate(() => JSON.stringify([{ ...localStorage }, { ...sessionStorage }]))
}

async function petRecords(page: Page, petId: string): Promise<RecordSummary[]> {
  return backendGet<RecordSummary[]>(page, `/api/v1/provider/pets/${petId}/medical-records`)
}

test.describe('medical record editor', () => {
  test('writes a record from a completed appointment, adds a second visit, attaches a photo and deletes it', async ({ page }) => {
    await signInFrom(page, '/')
    const [first, second] = await petWithTwoVisits(page)
    const petId = first.pet?.id ?? ''

    // The appointment detail opens the editor with customer, pet and appointment preset and locked.
    await page.goto(`/appointments/${first.id}`)
    await page.getByRole('link', { name: 'Tạo bệnh án' }).click()
    await expect(page).toHaveURL(/\/records\/new\?/)
    await expect(page.getByTestId('record-customer').locator('button').first()).toBeDisabled()
    await expect(page.getByLabel('Khách hàng', { exact: true })).toContainText(first.customer?.fullName ?? '')
    await expect(page.getByLabel('Thú cưng', { exact: true })).toContainText(first.pet?.name ?? '')
    await expect(page.getByLabel('Lịch hẹn liên quan (tuỳ chọn)', { exact: true })).toBeDisabled()

    // Saving without notes names every missing field.
    await page.getByTestId('record-save').click()
    await expect(page.getByText('Vui lòng nhập tiêu đề', { exact: true })).toBeVisible()
    await expect(page.getByText('Vui lòng nhập nội dung Chủ quan (S)', { exact: true })).toBeVisible()

    await page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true }).fill(UNICODE_TITLE)
    await fillSoap(page, 'Lần 1')
    await page.getByRole('button', { name: 'Thêm thuốc', exact: true }).click()
    await typeName(page.getByTestId('medicine-card').first(), 'Tên thuốc', 'Amoxicillin 250mg')
    await page.getByRole('button', { name: 'Sáng · 08:00' }).click()
    await page.getByTestId('photo-input').setInputFiles({ name: 'da-lung.png', mimeType: 'image/png', buffer: PICTURE })
    await expect(page.getByTestId('new-photo')).toHaveCount(1)
    await page.screenshot({ path: `${ARTIFACTS}records-editor.png`, fullPage: true })
    await page.getByTestId('record-save').click()
    await expect(snackbar(page, 'Thêm bệnh án thành công')).toBeVisible()
    await expect(page).toHaveURL(/\/records$/)

    const [created] = await petRecords(page, petId)
    expect(created?.title).toBe(UNICODE_TITLE)
    const recordId = created?.id ?? ''

    // A second visit is attached to the record: its notes are added, the first ones stay.
    await page.goto(`/records/new?customerId=${first.customer?.id}&petId=${petId}`)
    await page.getByRole('radio', { name: 'Gắn vào hồ sơ đang theo dõi' }).click()
    await choose(page, 'Hồ sơ đang theo dõi', /Viêm da dị ứng/)
    await page.getByTestId('record-save').click()
    await expect(page.getByText('Chọn "Lịch hẹn liên quan" là buổi khám lần này để gắn vào hồ sơ', { exact: true })).toBeVisible()
    await page.getByLabel('Lịch hẹn liên quan (tuỳ chọn)', { exact: true }).click()
    await page.getByRole('option').first().click()
    await page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true }).fill('Tái khám da')
    await page.getByLabel('Chủ quan (Subjective)', { exact: true }).fill('Lần 2: đỡ ngứa')
    await page.getByTestId('record-save').click()
    await expect(snackbar(page, 'Thêm bệnh án thành công')).toBeVisible()

    const record = await backendGet<MedicalRecord>(page, `/api/v1/provider/medical-records/${recordId}`)
    expect(record.visits.map((visit) => visit.title)).toEqual([UNICODE_TITLE, 'Tái khám da'])
    expect(second.id).toBeTruthy()

    // The viewer shows both visits, newest first, the title as text and the photo in the picture viewer.
    await page.goto(`/records/${recordId}`)
    await expect(page.getByTestId('record-title')).toHaveText(UNICODE_TITLE)
    await expect(page.getByTestId('record-visit')).toHaveCount(2)
    await expect(page.getByTestId('record-visit').first()).toContainText('Lần 2: đỡ ngứa')
    await page.getByTestId('record-photo').first().click()
    await expect(page.getByRole('dialog', { name: 'Xem ảnh' })).toBeVisible()
    await page.keyboard.press('Escape')
    await page.screenshot({ path: `${ARTIFACTS}records-viewer.png`, fullPage: true })

    // The photo is deleted from the first visit after a confirmation.
    await page.getByTestId('record-edit').click()
    await choose(page, 'Buổi khám đang sửa', new RegExp(UNICODE_TITLE.slice(0, 10)))
    await expect(page.getByTestId('existing-photo')).toHaveCount(1)
    await page.getByTestId('existing-photo-delete').click()
    await page.getByRole('dialog').getByRole('button', { name: 'Xoá ảnh' }).click()
    await expect(page.getByTestId('existing-photo')).toHaveCount(0)
    await page.getByTestId('record-save').click()
    await expect(snackbar(page, 'Đã cập nhật bệnh án')).toBeVisible()
    await expect(page).toHaveURL(new RegExp(`/records/${recordId}$`))
    const after = await backendGet<MedicalRecord>(page, `/api/v1/provider/medical-records/${recordId}`)
    expect(after.visits[0]?.attachments).toEqual([])
    await expect(page.getByText('Không có ảnh đính kèm.')).toBeVisible()
  })

  test('keeps the form after a failed save and after a reload', async ({ page }) => {
    await signInFrom(page, '/')
    const [first] = await petWithTwoVisits(page)
    await page.goto(`/records/new?customerId=${first.customer?.id}&petId=${first.pet?.id}&appointmentId=${first.id}`)
    await expect(page.getByLabel('Thú cưng', { exact: true })).toContainText(first.pet?.name ?? '')
    await page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true }).fill('Nôn ói — theo dõi')
    await fillSoap(page, 'Ghi chú 📝')
    await page.getByRole('button', { name: 'Thêm đồ', exact: true }).click()
    await typeName(page.getByTestId('purchase-card').first(), 'Tên đồ', 'Pate cho mèo')

    await fetch(`${DEMO_BACKEND_URL}/__test__/fail-next-record-save`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{"status":500}' })
    await page.getByTestId('record-save').click()
    await expect(snackbar(page, /medical-records.*500/)).toBeVisible()
    await expect(page).toHaveURL(/\/records\/new/)
    await expect(page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true })).toHaveValue('Nôn ói — theo dõi')
    await expect(page.getByLabel('Kế hoạch (Plan)', { exact: true })).toHaveValue('Ghi chú 📝 — Kế hoạch (Plan)')

    // An accidental reload brings the draft back.
    await page.reload()
    await expect(page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true })).toHaveValue('Nôn ói — theo dõi')
    await expect(page.getByLabel('Chủ quan (Subjective)', { exact: true })).toHaveValue('Ghi chú 📝 — Chủ quan (Subjective)')
    await expect(page.getByTestId('purchase-card')).toHaveCount(1)

    // Leaving asks first; staying keeps everything.
    await page.getByRole('button', { name: 'Quay lại', exact: true }).click()
    await expect(page.getByRole('dialog')).toContainText('thay đổi chưa lưu')
    await page.getByRole('dialog').getByRole('button', { name: 'Huỷ' }).click()
    await expect(page).toHaveURL(/\/records\/new/)

    await page.getByTestId('record-save').click()
    await expect(snackbar(page, 'Thêm bệnh án thành công')).toBeVisible()
    // The draft is dropped after the save.
    expect(await storedTexts(page)).not.toContain('Nôn ói — theo dõi')
  })

  test('Enter in the title and dosage fields saves nothing; only "Lưu bệnh án" and "Lưu thay đổi" save', async ({ page }) => {
    const saves: string[] = []
    page.on('request', (request) => {
      if (/\/medical-records(\/[^/]+)?$/.test(request.url()) && ['POST', 'PATCH'].includes(request.method())) saves.push(request.method())
    })
    await signInFrom(page, '/')
    const [first] = await petWithTwoVisits(page)
    const petId = first.pet?.id ?? ''
    await page.goto(`/records/new?customerId=${first.customer?.id}&petId=${petId}&appointmentId=${first.id}`)
    await expect(page.getByLabel('Thú cưng', { exact: true })).toContainText(first.pet?.name ?? '')
    await fillSoap(page, 'Đủ ghi chú')
    await page.getByRole('button', { name: 'Thêm thuốc', exact: true }).click()
    await typeName(page.getByTestId('medicine-card').first(), 'Tên thuốc', 'Amoxicillin 250mg')
    const title = page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true })
    await title.fill('Viêm da')
    await title.press('Enter')
    const dosage = page.getByTestId('medicine-card').getByLabel('Liều dùng', { exact: true })
    await dosage.fill('1 vi')
    await dosage.press('Enter')
    await expect(dosage).toBeFocused()
    await dosage.fill('1 viên')
    await page.getByTestId('record-save').click()
    await expect(snackbar(page, 'Thêm bệnh án thành công')).toBeVisible()
    const saved = (await petRecords(page, petId)).filter((record) => record.title === 'Viêm da')
    expect(saved).toHaveLength(1)
    expect(saves).toEqual(['POST'])

    // The editing screen: a half-typed dosage and Enter send nothing either.
    await page.goto(`/records/${saved[0]?.id}/edit`)
    const editedDosage = page.getByTestId('medicine-card').getByLabel('Liều dùng', { exact: true })
    await editedDosage.fill('2 vi')
    await page.getByLabel('Lý do thay đổi', { exact: true }).fill('Kê nhầm liều')
    await editedDosage.press('Enter')
    await page.getByLabel('Lý do thay đổi', { exact: true }).press('Enter')
    await expect(page.getByLabel('Lý do thay đổi', { exact: true })).toBeFocused()
    await editedDosage.fill('2 viên')
    await page.getByTestId('record-save').click()
    await expect(snackbar(page, 'Đã cập nhật bệnh án')).toBeVisible()
    expect(saves).toEqual(['POST', 'PATCH'])
  })

  test('signing out leaves no trace of a typed record for the next person', async ({ page }) => {
    await signInFrom(page, '/records/new')
    await page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true }).fill('Nghi ngộ độc')
    await page.getByLabel('Chủ quan (Subjective)', { exact: true }).fill('Bé nôn ra máu từ sáng')
    // The draft is kept while the user works (a reload brings it back)...
    await expect.poll(() => storedTexts(page)).toContain('Bé nôn ra máu từ sáng')

    await page.getByTestId('user-menu-trigger').click()
    await page.getByRole('menuitem', { name: 'Đăng xuất' }).click()
    await page.getByRole('dialog').getByRole('button', { name: 'Rời trang' }).click()
    await page.waitForURL((url) => url.pathname === '/login')
    // ...and is gone with the sign-in, from both storages.
    const left = await storedTexts(page)
    expect(left).not.toContain('Bé nôn ra máu từ sáng')
    expect(left).not.toContain('Nghi ngộ độc')

    await signInFrom(page, '/records/new')
    await expect(page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true })).toHaveValue('')
  })

  test('a confirmed "Rời trang" discards the draft', async ({ page }) => {
    await signInFrom(page, '/records/new')
    await page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true }).fill('Bỏ dở')
    await expect.poll(() => storedTexts(page)).toContain('Bỏ dở')
    await page.getByRole('button', { name: 'Quay lại', exact: true }).click()
    await page.getByRole('dialog').getByRole('button', { name: 'Rời trang' }).click()
    await expect(page).not.toHaveURL(/\/records\/new/)
    expect(await storedTexts(page)).not.toContain('Bỏ dở')
    await page.goto('/records/new')
    await expect(page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true })).toHaveValue('')
  })

  test('refuses a corrupt and a too large picture with a message and keeps the rest of the form', async ({ page }) => {
    await signInFrom(page, '/records/new')
    await page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true }).fill('Ảnh lỗi')
    await page.getByTestId('photo-input').setInputFiles([
      { name: 'hong.jpg', mimeType: 'image/jpeg', buffer: Buffer.from('not a picture at all') },
      { name: 'qua-lon.jpg', mimeType: 'image/jpeg', buffer: Buffer.alloc(20 * 1024 * 1024, 1) },
      { name: 'tot.png', mimeType: 'image/png', buffer: PICTURE },
    ])
    await expect(snackbar(page, 'Ảnh "hong.jpg" bị lỗi hoặc không đọc được, vui lòng chọn ảnh khác')).toBeVisible()
    await expect(snackbar(page, 'Ảnh "qua-lon.jpg" vượt quá 15MB, vui lòng chọn ảnh khác')).toBeVisible()
    await expect(page.getByTestId('new-photo')).toHaveCount(1)
    await expect(page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true })).toHaveValue('Ảnh lỗi')
  })

  test('shrinks a large photo before it is uploaded', async ({ page }) => {
    await signInFrom(page, '/records/new')
    // A 14 MB picture of noise, 2500 × 1700 px: taken, then shrunk to at most 1920 px.
    const size = await page.evaluate(async () => {
      const canvas = document.createElement('canvas')
      canvas.width = 2500
      canvas.height = 1700
      const context = canvas.getContext('2d')!
      const pixels = context.createImageData(canvas.width, canvas.height)
      for (let i = 0; i < pixels.data.length; i++) pixels.data[i] = i % 4 === 3 ? 255 : Math.floor(Math.random() * 256)
      context.putImageData(pixels, 0, 0)
      const blob = await new Promise<Blob>((resolve) => canvas.toBlob((b) => resolve(b!), 'image/png'))
      const transfer = new DataTransfer()
      transfer.items.add(new File([blob], 'lon.png', { type: 'image/png' }))
      document.querySelector('[data-testid="photo-drop-zone"]')!.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }))
      return blob.size
    })
    expect(size).toBeGreaterThan(10 * 1024 * 1024)
    expect(size).toBeLessThan(15 * 1024 * 1024)
    await expect(page.getByTestId('new-photo')).toHaveCount(1, { timeout: 30_000 })
    const taken = await page.getByTestId('new-photo').locator('img').evaluate(async (img: HTMLImageElement) => {
      await img.decode()
      return { width: img.naturalWidth, bytes: (await (await fetch(img.src)).blob()).size }
    })
    expect(taken.width).toBe(1920)
    expect(taken.bytes).toBeLessThan(size)
  })
})

test.describe('records look-up', () => {
  test('comes back with the same filters after a reload', async ({ page }) => {
    await signInFrom(page, '/records')
    await expect(page.getByTestId('records-placeholder')).toBeVisible()
    await choose(page, 'Khách hàng', /Phạm Minh Khoa/)
    await expect(page.getByTestId('records-table').locator('tbody tr').first()).toBeVisible()
    const rows = await page.getByTestId('records-table').locator('tbody tr').count()
    await page.screenshot({ path: `${ARTIFACTS}records-list.png`, fullPage: true })

    await page.reload()
    await expect(page.getByLabel('Khách hàng', { exact: true })).toContainText('Phạm Minh Khoa')
    await expect(page.getByTestId('records-table').locator('tbody tr')).toHaveCount(rows)
  })

  test('works by keyboard alone: filter, open a record, come back', async ({ page }) => {
    await signInFrom(page, '/records')
    const customer = page.getByLabel('Khách hàng', { exact: true })
    await customer.focus()
    await page.keyboard.press('Enter')
    await page.keyboard.type('Khoa')
    await page.keyboard.press('ArrowDown')
    await page.keyboard.press('Enter')
    await expect(customer).toContainText('Phạm Minh Khoa')
    const eye = page.getByRole('button', { name: 'Chi tiết' }).first()
    await expect(eye).toBeVisible()
    // The record arrives only when told, so the back button is reached while the viewer still loads.
    let release!: () => void
    const held = new Promise<void>((resolve) => (release = resolve))
    await page.route(/\/api\/v1\/provider\/medical-records\/[^/?]+$/, async (route) => {
      await held
      await route.continue()
    })
    await eye.focus()
    await page.keyboard.press('Enter')
    await expect(page).toHaveURL(/\/records\/[^/]+$/)
    await expect(page.getByTestId('record-viewer').getByRole('status')).toBeVisible()
    const back = page.getByRole('button', { name: 'Quay lại danh sách' })
    await back.focus()
    release()
    await expect(page.getByTestId('record-title')).toBeVisible()
    await expect(back).toBeFocused()
    await page.keyboard.press('Enter')
    await expect(page).toHaveURL(/\/records$/)
  })
})

test.describe('record editor by keyboard', () => {
  test('adds a medicine, toggles its times, picks a photo and saves with keys only', async ({ page }) => {
    await signInFrom(page, '/')
    const [first] = await petWithTwoVisits(page)
    await page.goto(`/records/new?customerId=${first.customer?.id}&petId=${first.pet?.id}&appointmentId=${first.id}`)
    await expect(page.getByLabel('Thú cưng', { exact: true })).toContainText(first.pet?.name ?? '')

    await page.getByLabel('Chẩn đoán / Tiêu đề', { exact: true }).focus()
    await page.keyboard.type('Khám bằng bàn phím')
    for (const text of ['S', 'O', 'A', 'P']) {
      await page.keyboard.press('Tab')
      if (text === 'S') await expect(page.getByLabel('Chủ quan (Subjective)', { exact: true })).toBeFocused()
      await page.keyboard.type(`Ghi chú ${text}`)
    }
    await page.getByRole('button', { name: 'Thêm thuốc', exact: true }).focus()
    await page.keyboard.press('Enter')
    await expect(page.getByTestId('medicine-card')).toHaveCount(1)
    const evening = page.getByRole('button', { name: 'Tối · 19:00' })
    await evening.focus()
    await page.keyboard.press('Space')
    await expect(evening).toHaveAttribute('aria-pressed', 'true')

    const chooser = page.waitForEvent('filechooser')
    await page.getByTestId('photo-drop-zone').focus()
    await page.keyboard.press('Enter')
    await (await chooser).setFiles({ name: 'ban-phim.png', mimeType: 'image/png', buffer: PICTURE })
    await expect(page.getByTestId('new-photo')).toHaveCount(1)

    await page.getByTestId('record-save').focus()
    await page.keyboard.press('Enter')
    await expect(snackbar(page, 'Thêm bệnh án thành công')).toBeVisible()
  })
})
