import { describe, expect, it, vi } from 'vitest'
import * as v from 'valibot'
import {
  formatMoney,
  formatRecordDate,
  formatRecordDateTime,
  hasSoapContent,
  joinAllergies,
  lineAmount,
  medicalRecordSchema,
  medicationDurationDays,
  medicationInput,
  recordCode,
  recordPageSchema,
  recordTypeBadge,
  recordTypeLabel,
  RECORD_TYPE_OPTIONS,
  splitAllergies,
  supplyCategoryLabel,
  toVisitViews,
  writeMedications,
  writeSupplies,
  type MedicationInput,
} from '.'

const record = (fields: Record<string, unknown>) => v.parse(medicalRecordSchema, { id: 'abcdef123456', ...fields })

describe('visit views', () => {
  it('builds one view from the record itself when it has no visits', () => {
    const views = toVisitViews(record({ visitDate: '2026-03-05T09:00:00', subjective: 'Ho', plan: '', visits: null }))
    expect(views).toEqual([{ id: 'abcdef123456', date: new Date(2026, 2, 5, 9), subjective: 'Ho' }])
    expect(hasSoapContent(views)).toBe(true)
  })

  it('shows three visits newest first', () => {
    const visits = ['v1', 'v2', 'v3'].map((id, index) => ({ id, visitDate: `2026-03-0${index + 1}T08:00:00` }))
    expect(toVisitViews(record({ visits })).map((view) => view.id)).toEqual(['v3', 'v2', 'v1'])
  })

  it('has no SOAP content when every note is empty', () => {
    expect(hasSoapContent(toVisitViews(record({ visits: [{ id: 'v1', subjective: '', careInstructions: null }] })))).toBe(false)
    expect(hasSoapContent(toVisitViews(record({ visits: [{ id: 'v1', careInstructions: 'Giữ ấm' }] })))).toBe(true)
  })
})

describe('medication duration', () => {
  it.each([
    ['1 to 6 March', '2026-03-01T08:00:00Z', '2026-03-06T08:00:00Z', 5],
    ['rounded to the nearest day', '2026-03-01T08:00:00Z', '2026-03-03T20:00:00Z', 3],
    ['end before start', '2026-03-06T08:00:00Z', '2026-03-01T08:00:00Z', undefined],
    ['same moment', '2026-03-06T08:00:00Z', '2026-03-06T08:00:00Z', undefined],
    ['missing end', '2026-03-06T08:00:00Z', null, undefined],
    ['unreadable start', 'soon', '2026-03-06T08:00:00Z', undefined],
  ])('%s', (_case, startDate, endDate, days) => {
    expect(medicationDurationDays({ startDate, endDate })).toBe(days)
  })
})

describe('line amount', () => {
  it.each([
    [50_000, null, 50_000],
    [50_000, 0, 50_000],
    [50_000, 3, 150_000],
    [0, 3, 0],
    [-5, 3, 0],
    [null, 2, 0],
  ])('price %s × quantity %s = %s', (price, quantity, amount) => {
    expect(lineAmount(price, quantity)).toBe(amount)
  })
})

describe('display', () => {
  it.each([
    ['2026-03-05T07:04:00', '05/03/2026', '05/03/2026 07:04'],
    [null, 'N/A', 'N/A'],
    ['not a date', 'N/A', 'N/A'],
  ])('date %s', (value, date, dateTime) => {
    expect(formatRecordDate(value)).toBe(date)
    expect(formatRecordDateTime(value)).toBe(dateTime)
  })

  it('writes money with vi-VN grouping and đ, and the record code in upper case', () => {
    expect(formatMoney(150_000)).toBe('150.000đ')
    expect(recordCode('abcdef123456')).toBe('ABCDEF12')
  })
})

describe('vocabularies', () => {
  it.each([
    ['CHECKUP', 'Khám bệnh', 'info'],
    ['TEST', 'Xét nghiệm', 'danger'],
    ['PRESCRIPTION', 'Kê đơn', 'success'],
    ['SURGERY', 'SURGERY', 'secondary'],
    ['constructor', 'constructor', 'secondary'],
  ])('record type %s', (value, label, badge) => {
    expect(recordTypeLabel(value)).toBe(label)
    expect(recordTypeBadge(value)).toBe(badge)
  })

  it('offers the nine writable record types in order, without TEST', () => {
    expect(RECORD_TYPE_OPTIONS.map((option) => option.value)).toEqual([
      'CHECKUP', 'VACCINE', 'GROOMING', 'BOARDING', 'LAB_TEST', 'HOME_VISIT', 'DEWORM', 'PRESCRIPTION', 'OTHER',
    ])
  })

  it('labels supply categories and keeps unknown ones as stored', () => {
    expect(supplyCategoryLabel('LITTER')).toBe('Cát')
    expect(supplyCategoryLabel('TOYS')).toBe('TOYS')
  })

  it('stores allergies as one text and sends none when empty', () => {
    expect(joinAllergies(['Bụi', 'Sữa'])).toBe('Bụi, Sữa')
    expect(joinAllergies([])).toBeUndefined()
    expect(splitAllergies('Bụi, Sữa')).toEqual(['Bụi', 'Sữa'])
  })
})

describe('written lines', () => {
  const line = (fields: Partial<MedicationInput>): MedicationInput => ({
    name: 'Amoxicillin',
    dosage: '',
    timesOfDay: [],
    durationDays: '',
    instructions: '',
    unitPrice: '',
    quantity: '1',
    ...fields,
  })

  it('drops nameless lines and leaves out empty texts and prices of 0', () => {
    expect(
      writeMedications([
        line({ name: '  ' }),
        line({ name: ' Amoxicillin ', dosage: ' 1 viên ', timesOfDay: ['08:00', '', '19:00'], durationDays: '5', unitPrice: '0', quantity: '2' }),
      ]),
    ).toEqual([{ name: 'Amoxicillin', dosage: '1 viên', timesOfDay: ['08:00', '19:00'], durationDays: 5, quantity: 2 }])
  })

  it('keeps the id of an existing line and reads grouped prices', () => {
    expect(writeMedications([line({ id: 'm1', unitPrice: '50.000' })])).toEqual([
      { id: 'm1', name: 'Amoxicillin', timesOfDay: [], unitPrice: 50_000, quantity: 1 },
    ])
    expect(writeSupplies([{ itemName: 'Cát', category: '', note: ' ', unitPrice: '', quantity: '' }])).toEqual([
      { itemName: 'Cát', category: 'OTHER' },
    ])
  })

  it('reads a loaded medicine back into the editor', () => {
    expect(
      medicationInput({ id: 'm1', name: 'A', startDate: '2026-03-01T00:00:00Z', endDate: '2026-03-06T00:00:00Z', unitPrice: 65_000, quantity: null }),
    ).toMatchObject({ id: 'm1', durationDays: '5', unitPrice: '65000', quantity: '1', dosage: '' })
  })
})

describe('schemas', () => {
  it('fills the gaps of a page envelope and leaves out and counts an item without id', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    expect(v.parse(recordPageSchema, {})).toEqual({ items: [], totalElements: 0, unreadable: 0 })
    expect(v.parse(recordPageSchema, { items: [{ title: 'x' }, { id: 'r1' }] })).toMatchObject({ items: [{ id: 'r1' }], totalElements: 2, unreadable: 1 })
  })
})
