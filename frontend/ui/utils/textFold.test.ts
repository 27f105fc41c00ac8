import { describe, expect, it } from 'vitest'
import { foldText, matchesFolded } from './textFold'

describe('foldText', () => {
  it.each([
    ['Chó', 'cho'],
    ['MÈO CON', 'meo con'],
    ['Sốt xuất huyết', 'sot xuat huyet'],
    ['Đà Nẵng', 'đa nang'],
  ])('folds %s to %s', (input, folded) => {
    expect(foldText(input)).toBe(folded)
  })
})

describe('matchesFolded', () => {
  it.each([
    ['Chó mèo con', 'cmc', true],
    ['Chó mèo con', 'CHO', true],
    ['Chó mèo con', 'mèo', true],
    ['Chó mèo con', 'ccm', false],
    ['Đốm', 'd', false],
    ['Đốm', 'đ', true],
    ['Bất kỳ', '   ', true],
    ['Sốt', ' sot ', true],
    ['🐶 Chó con', '🐶c', true],
    ['Chó con', '🐶', false],
  ])('label %s with search %j → %s', (label, query, expected) => {
    expect(matchesFolded(label, query)).toBe(expected)
  })
})
