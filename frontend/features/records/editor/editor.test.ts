import { afterEach, describe, expect, it, vi } from 'vitest'
import {
  checkMedicineTimes,
  existingLinesChanged,
  lineNumberErrors,
  LINE_NUMBERS_SUMMARY,
  newMedicineRow,
  newPurchaseRow,
  priceForChosenName,
  REPEATED_TIME,
  rowAmount,
  toggleTime,
  type MedicineRow,
} from './lines'
import { LINKED_VISIT_NEEDS_APPOINTMENT, REASON_REQUIRED, validateCreate, validateEdit, type CreateFormInput } from './validation'
import { clearDraft, draftOrigin, readDraft, saveDraft, type DraftPlace, type NewRecordDraft } from './draft'
import { MAX_PHOTO_BYTES, takePhotos, uploadAll } from './photos'
import * as v from 'valibot'
import { inventoryItemListSchema } from '@features/operations'
import { formatMoney } from '../model'

const medicine = (fields: Partial<MedicineRow>): MedicineRow => ({ ...newMedicineRow(), ...fields })

describe('medicine times', () => {
  it('marks the first and third of 08:00, 12:00, 08:00 and refuses saving; a nameless line is ignored', () => {
    const named = medicine({ name: 'Amoxicillin', timesOfDay: ['08:00', '12:00', '08:00'] })
    const nameless = medicine({ name: ' ', timesOfDay: ['08:00', '08:00'], timeErrors: ['x', 'x'] })
    expect(checkMedicineTimes([named, nameless])).toBe(true)
    expect(named.timeErrors).toEqual([REPEATED_TIME, '', REPEATED_TIME])
    expect(nameless.timeErrors).toEqual(['', ''])
    expect(checkMedicineTimes([nameless])).toBe(false)
  })

  it.each([
    ['Sáng twice leaves the list as before', ['12:00'], ['08:00', '08:00'], ['12:00']],
    ['Tối then Sáng keeps that order', [], ['19:00', '08:00'], ['19:00', '08:00']],
  ])('%s', (_case, start, toggles, result) => {
    expect(toggles.reduce<string[]>((times, time) => toggleTime(times, time), start)).toEqual(result)
  })
})

describe('inventory prices', () => {
  const items = v.parse(inventoryItemListSchema, [
    { id: 'i1', name: 'Pate', unit: 'hộp', sellingPrice: 50_000, isActive: true },
    { id: 'i2', name: 'Cát', unit: 'túi', sellingPrice: 120_000, isActive: true },
  ])

  it('fills an empty price from the chosen item and never overwrites an entered one', () => {
    const first = priceForChosenName(items, 'Pate', '')
    expect(first).toBe('50000')
    expect(priceForChosenName(items, 'Cát', first)).toBe('50000')
    expect(priceForChosenName(items, 'Thuốc lạ', '')).toBe('')
  })

  it('counts an empty quantity as 1', () => {
    expect(formatMoney(rowAmount({ unitPrice: '50000', quantity: '' }))).toBe('50.000đ')
  })
})

const createForm = (fields: Partial<CreateFormInput>): CreateFormInput => ({
  customerId: 'c1',
  petId: 'p1',
  recordType: 'CHECKUP',
  appointmentId: null,
  title: 'Khám',
  weight: '',
  linkMode: 'new',
  linkRecordId: null,
  subjective: 'S',
  objective: 'O',
  assessment: 'A',
  plan: 'P',
  careInstructions: '',
  ...fields,
})

describe('creation screen validation', () => {
  it.each<[string, Partial<CreateFormInput>, Record<string, string>]>([
    ['a complete new record', {}, {}],
    ['nothing chosen', { customerId: null, petId: null, recordType: null }, { customer: 'Vui lòng chọn khách hàng', pet: 'Vui lòng chọn thú cưng', recordType: 'Vui lòng chọn loại khám' }],
    ['blank texts', { title: '  ', subjective: ' ', plan: '' }, { title: 'Vui lòng nhập tiêu đề', subjective: 'Vui lòng nhập nội dung Chủ quan (S)', plan: 'Vui lòng nhập nội dung Kế hoạch (P)' }],
    ['an attached visit without appointment or title', { linkMode: 'existing', linkRecordId: 'r1', title: '', subjective: '', recordType: null }, { recordType: LINKED_VISIT_NEEDS_APPOINTMENT, title: 'Vui lòng nhập chẩn đoán / tiêu đề' }],
    ['an attached visit needs no SOAP text', { linkMode: 'existing', linkRecordId: 'r1', appointmentId: 'a1', subjective: '', objective: '', assessment: '', plan: '' }, {}],
    ['"existing" without a chosen record is a new record', { linkMode: 'existing', recordType: null }, { recordType: 'Vui lòng chọn loại khám' }],
  ])('%s', (_case, fields, expected) => {
    expect(validateCreate(createForm(fields), [])).toEqual(expected)
  })

  it('refuses repeated medicine times with the section message', () => {
    expect(validateCreate(createForm({}), [medicine({ name: 'A', timesOfDay: ['08:00', '08:00'] })])).toEqual({
      medicines: 'Có giờ uống thuốc bị trùng, vui lòng kiểm tra lại',
    })
  })
})

describe('line numbers', () => {
  it.each<[string, Partial<MedicineRow>, Record<string, string>]>([
    ['a complete line', { durationDays: '5', quantity: '2', unitPrice: '50000' }, {}],
    ['empty optional numbers', { durationDays: '', quantity: '', unitPrice: '' }, {}],
    ['a decimal comma', { quantity: '0,5' }, {}],
    ['a negative quantity', { quantity: '-3' }, { quantity: 'Số lượng phải lớn hơn 0' }],
    ['a zero quantity', { quantity: '0' }, { quantity: 'Số lượng phải lớn hơn 0' }],
    ['a tiny quantity', { quantity: '0.0000001' }, { quantity: 'Chỉ nhận tối đa 2 chữ số sau dấu phẩy' }],
    ['an overflowing duration', { durationDays: '1e309' }, { durationDays: 'Vui lòng nhập một số hợp lệ' }],
    ['half a day', { durationDays: '2.5' }, { durationDays: 'Vui lòng nhập số nguyên' }],
    ['a year and more', { durationDays: '400' }, { durationDays: 'Vui lòng nhập số từ 1 đến 365' }],
    ['a negative price', { unitPrice: '-500' }, { unitPrice: 'Số tiền không được âm' }],
    ['an overflowing price', { unitPrice: '1e309' }, { unitPrice: 'Số tiền không hợp lệ: chỉ nhập chữ số' }],
  ])('%s', (_case, fields, expected) => {
    expect(lineNumberErrors(medicine(fields))).toEqual(expected)
  })

  it('refuses saving while a medicine, a purchase or the weight cannot be read', () => {
    expect(validateCreate(createForm({}), [medicine({ name: 'A', quantity: '-3' })])).toEqual({ medicines: LINE_NUMBERS_SUMMARY })
    expect(validateCreate(createForm({}), [], [{ ...newPurchaseRow(), itemName: 'Pate', unitPrice: '-500' }])).toEqual({ purchases: LINE_NUMBERS_SUMMARY })
    expect(validateCreate(createForm({ weight: '1e21' }), [])).toEqual({ weight: 'Vui lòng nhập một số hợp lệ' })
    expect(validateCreate(createForm({ weight: '250' }), [])).toEqual({ weight: 'Vui lòng nhập số từ 0,01 đến 200' })
    expect(validateCreate(createForm({ weight: '1e-7' }), [])).toEqual({ weight: 'Vui lòng nhập một số hợp lệ' })
    expect(validateCreate(createForm({ weight: '4,5' }), [])).toEqual({})
  })
})

describe('editing screen', () => {
  const soap = { subjective: 'S', objective: 'O', assessment: 'A', plan: 'P', careInstructions: '' }
  const loadedLine = { id: 'm1', name: 'A', dosage: '1 viên', timesOfDay: ['08:00'], durationDays: '5', instructions: '', unitPrice: '', quantity: '1' }

  it('asks for a reason only when an existing line changed', () => {
    expect(validateEdit(soap, [], true, ' ')).toEqual({ reason: REASON_REQUIRED })
    expect(validateEdit(soap, [], true, 'Kê nhầm liều')).toEqual({})
    expect(validateEdit({ ...soap, objective: '' }, [], false, '')).toEqual({ objective: 'Vui lòng nhập nội dung Khách quan (O)' })
  })

  it.each([
    ['unchanged', [loadedLine], false],
    ['only a new line added', [loadedLine, { ...loadedLine, id: undefined, name: 'B' }], false],
    ['dosage changed', [{ ...loadedLine, dosage: '2 viên' }], true],
    ['an empty time added', [{ ...loadedLine, timesOfDay: ['08:00', ''] }], false],
    ['removed, the same values put back in a new line', [{ ...loadedLine, id: undefined }], true],
  ])('existing lines %s', (_case, medicines, changed) => {
    expect(existingLinesChanged({ medicines: [loadedLine], purchases: [] }, { medicines, purchases: [] })).toBe(changed)
  })
})

describe('new record draft', () => {
  const origin = draftOrigin({ customerId: 'c1', petId: 'p1', appointmentId: 'a1' })
  const draft: NewRecordDraft = {
    origin,
    customerId: 'c1',
    petId: 'p1',
    recordType: 'CHECKUP',
    appointmentId: 'a1',
    linkMode: 'new',
    linkRecordId: null,
    title: 'Nôn ói 🐱 <b>x</b>',
    visitDate: '2026-03-05T09:00:00.000Z',
    subjective: 'S',
    objective: '',
    assessment: '',
    plan: '',
    careInstructions: '',
    weight: '4.5',
    medicines: [{ name: 'A', dosage: '', timesOfDay: ['08:00'], durationDays: '', instructions: '', unitPrice: '', quantity: '1' }],
    purchases: [],
  }

  const place = (key: string | null): DraftPlace => ({ storage: sessionStorage, key: () => key })
  const lan = place('draft:record_new:lan:p1')
  afterEach(() => sessionStorage.clear())

  it('comes back for the same entry only, and is gone once cleared', () => {
    saveDraft(lan, draft)
    expect(readDraft(lan, origin)).toEqual(draft)
    expect(readDraft(lan, draftOrigin({}))).toBeUndefined()
    clearDraft(lan)
    expect(readDraft(lan, origin)).toBeUndefined()
  })

  it.each([
    ['another user', 'draft:record_new:minh:p1'],
    ['another clinic', 'draft:record_new:lan:p2'],
  ])('is never read back by %s', (_case, key) => {
    saveDraft(lan, draft)
    expect(readDraft(place(key), origin)).toBeUndefined()
  })

  it('is neither kept nor read while nobody is signed in', () => {
    saveDraft(place(null), draft)
    expect(sessionStorage.length).toBe(0)
    expect(readDraft(place(null), origin)).toBeUndefined()
  })

  it('drops an unreadable draft', () => {
    sessionStorage.setItem('draft:record_new:lan:p1', '{"origin":1')
    expect(readDraft(lan, origin)).toBeUndefined()
    expect(sessionStorage.getItem('draft:record_new:lan:p1')).toBeNull()
  })
})

describe('taking photos', () => {
  const picture = (name: string, size: number, type = 'image/jpeg') => {
    const file = new File(['x'], name, { type })
    Object.defineProperty(file, 'size', { value: size })
    return file
  }

  it('skips non-pictures, refuses those above 15 MB or unreadable, shrinks the rest in order', async () => {
    const refused: string[] = []
    const compressed: string[] = []
    const taken = await takePhotos(
      [picture('a.pdf', 10, 'application/pdf'), picture('big.jpg', 20 * 1024 * 1024), picture('edge.jpg', MAX_PHOTO_BYTES), picture('broken.jpg', 10), picture('ok.png', 14 * 1024 * 1024, 'image/png')],
      {
        compress: async (file) => (compressed.push(file.name), file),
        isReadable: async (file) => file.name !== 'broken.jpg',
        createUrl: (file) => `blob:${file.name}`,
        refuse: (message) => refused.push(message),
      },
    )
    expect(taken.map((photo) => photo.previewUrl)).toEqual(['blob:edge.jpg', 'blob:ok.png'])
    expect(compressed).toEqual(['edge.jpg', 'ok.png'])
    expect(refused).toEqual([
      'Ảnh "big.jpg" vượt quá 15MB, vui lòng chọn ảnh khác',
      'Ảnh "broken.jpg" bị lỗi hoặc không đọc được, vui lòng chọn ảnh khác',
    ])
  })

  it('uploads one after another and counts the failures', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const order: string[] = []
    const photos = ['a', 'b', 'c'].map((name, key) => ({ key, previewUrl: '', file: new File(['x'], name) }))
    const failed = await uploadAll(photos, async (file) => {
      order.push(file.name)
      if (file.name === 'b') throw new Error('413')
    })
    expect(order).toEqual(['a', 'b', 'c'])
    expect(failed).toBe(1)
  })
})
