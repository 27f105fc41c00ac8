/**
 * Folding used by every search inside a choice list: canonical decomposition,
 * removal of diacritic marks, lower case. "đ" is its own letter and stays "đ".
 */
const DIACRITIC = /\p{Diacritic}/gu

export function foldText(text: string): string {
  return text.normalize('NFD').replace(DIACRITIC, '').toLowerCase()
}

/**
 * True when the folded, trimmed query is empty or its characters occur in the
 * folded label in the same order (not necessarily adjacent): "cmc" matches "Chó mèo con".
 */
export function matchesFolded(label: string, query: string): boolean {
  // Compared by code point on both sides, so a search holding an emoji can match it.
  const needle = Array.from(foldText(query.trim()))
  if (needle.length === 0) return true
  const haystack = foldText(label)
  let matched = 0
  for (const char of haystack) {
    if (char === needle[matched]) {
      matched += 1
      if (matched === needle.length) return true
    }
  }
  return false
}

export function foldedEquals(a: string, b: string): boolean {
  return foldText(a) === foldText(b)
}
