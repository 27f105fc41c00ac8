import { describe, expect, it } from 'vitest'
import { appendComboValue, comboEnterChoice, comboRows, multipleSelectionLabel, toggleValue } from './comboOptions'

const symptoms = [
  { label: 'Sốt', value: 'Sốt' },
  { label: 'Nôn', value: 'Nôn' },
  { label: 'Đau bụng', value: 'Đau bụng' },
]

describe('multiple selection', () => {
  const sizes = [
    { label: 'Nhỏ', value: 1 },
    { label: 'Vừa', value: 2 },
    { label: 'Lớn', value: 3 },
  ]
  it('labels follow option order whatever the click order', () => {
    let selected: number[] = []
    selected = toggleValue(selected, 3)
    selected = toggleValue(selected, 1)
    expect(selected).toEqual([3, 1])
    expect(multipleSelectionLabel(sizes, selected)).toBe('Nhỏ, Lớn')
  })

  it('toggling a chosen value removes it and never mutates the input', () => {
    const selected = [1, 2]
    expect(toggleValue(selected, 1)).toEqual([2])
    expect(selected).toEqual([1, 2])
  })

  it('compares values strictly', () => {
    expect(multipleSelectionLabel(sizes, ['1'])).toBe('')
  })
})

describe('combo box rows', () => {
  it.each([
    { search: 'sot', multiple: false, selected: [], rows: ['Sốt'], extra: null },
    { search: 'd', multiple: false, selected: [], rows: [], extra: 'd' },
    { search: 'đ', multiple: false, selected: [], rows: ['Đau bụng'], extra: 'đ' },
    { search: '  Ho  ', multiple: false, selected: [], rows: [], extra: 'Ho' },
    { search: '', multiple: true, selected: ['Sốt'], rows: ['Nôn', 'Đau bụng'], extra: null },
    { search: 'ho khan', multiple: true, selected: ['Ho khan'], rows: [], extra: null },
  ])('search $search (multiple $multiple, selected $selected)', ({ search, multiple, selected, rows, extra }) => {
    const listing = comboRows({ options: symptoms, selected, multiple, search })
    expect(listing.rows.map((row) => row.label)).toEqual(rows)
    expect(listing.extra).toBe(extra)
  })

  it.each([
    { search: 'sot', expected: { kind: 'option', value: 'Sốt' } },
    { search: 'Ho', expected: { kind: 'extra', value: 'Ho' } },
    { search: 'n', expected: { kind: 'extra', value: 'n' } },
    { search: '', expected: { kind: 'none' } },
  ])('Enter with $search picks $expected.kind', ({ search, expected }) => {
    expect(comboEnterChoice(comboRows({ options: symptoms, selected: [], multiple: false, search }))).toEqual(expected)
  })

  it('does not append a value equal after folding', () => {
    expect(appendComboValue(['Ho khan'], 'HO KHAN')).toEqual(['Ho khan'])
    expect(appendComboValue(['Ho khan'], 'Sốt')).toEqual(['Ho khan', 'Sốt'])
  })

  it.each([
    { selected: ['sot'], value: 'Sốt', source: 'option', expected: ['sot', 'Sốt'] },
    { selected: ['Sốt'], value: 'Sốt', source: 'option', expected: ['Sốt'] },
    { selected: ['sot'], value: 'Sốt', source: 'extra', expected: ['sot'] },
  ] as const)('$source $value onto $selected gives $expected', ({ selected, value, source, expected }) => {
    // An option row offered beside a typed value equal after folding must still add itself when clicked.
    expect(appendComboValue(selected, value, source)).toEqual(expected)
  })
})
