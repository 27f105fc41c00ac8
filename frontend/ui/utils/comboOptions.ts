import { foldedEquals, matchesFolded } from './textFold'

export type OptionValue = string | number

/** A choice of `AppDropdown` and `AppComboBox`; values compare with strict equality. */
export interface SelectOption<V extends OptionValue = OptionValue> {
  label: string
  value: V
}

/** Rows of a dropdown panel after the search text. */
export function filterOptions<V extends OptionValue>(options: readonly SelectOption<V>[], search: string): SelectOption<V>[] {
  return options.filter((option) => matchesFolded(option.label, search))
}

/** Labels of the selected options in option order, joined by ", ". */
export function multipleSelectionLabel(options: readonly SelectOption[], selected: readonly OptionValue[]): string {
  return options
    .filter((option) => selected.includes(option.value))
    .map((option) => option.label)
    .join(', ')
}

/** Copy of `selected` with `value` appended when missing or removed when present. */
export function toggleValue<V extends OptionValue>(selected: readonly V[], value: V): V[] {
  return selected.includes(value) ? selected.filter((item) => item !== value) : [...selected, value]
}

export interface ComboRowsInput {
  options: readonly SelectOption<string>[]
  selected: readonly string[]
  multiple: boolean
  search: string
}

export interface ComboRows {
  rows: SelectOption<string>[]
  /** Trimmed text offered as a new entry, or null when no "Thêm" row is shown. */
  extra: string | null
}

export function comboRows(input: ComboRowsInput): ComboRows {
  const query = input.search.trim()
  const base = input.multiple ? input.options.filter((option) => !input.selected.includes(option.value)) : [...input.options]
  const rows = query === '' ? base : base.filter((option) => matchesFolded(option.label, query))
  const known =
    input.options.some((option) => foldedEquals(option.label, query) || foldedEquals(String(option.value), query)) ||
    input.selected.some((value) => foldedEquals(value, query))
  return { rows, extra: query !== '' && !known ? query : null }
}

export type ComboEnterChoice = { kind: 'extra'; value: string } | { kind: 'option'; value: string } | { kind: 'none' }

/** What Enter in the search box picks: the extra row, else the only row, else nothing. */
export function comboEnterChoice(rows: ComboRows): ComboEnterChoice {
  if (rows.extra !== null) return { kind: 'extra', value: rows.extra }
  const only = rows.rows.length === 1 ? rows.rows[0] : undefined
  if (only) return { kind: 'option', value: only.value }
  return { kind: 'none' }
}

/** Where a multiple-mode value comes from: an option row, or the typed text of the "Thêm" row. */
export type ComboValueSource = 'option' | 'extra'

/**
 * Multiple mode: an option is added unless that very value is selected; typed
 * text is added unless an equal value after folding is selected.
 */
export function appendComboValue(selected: readonly string[], value: string, source: ComboValueSource = 'extra'): string[] {
  const present = source === 'option' ? selected.includes(value) : selected.some((item) => foldedEquals(item, value))
  return present ? [...selected] : [...selected, value]
}
