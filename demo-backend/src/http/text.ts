/** Lower-cases and strips Vietnamese diacritics (đ included), for searches that ignore both. */
export function foldForSearch(text: string): string {
  return text
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/đ/g, 'd')
    .replace(/Đ/g, 'd')
    .toLowerCase()
    .trim()
}

/** True when `needle` (folded) occurs in any of the haystacks (folded). */
export function matchesSearch(needle: string, haystacks: readonly (string | null | undefined)[]): boolean {
  const wanted = foldForSearch(needle)
  if (wanted === '') return true
  return haystacks.some((text) => text !== null && text !== undefined && foldForSearch(text).includes(wanted))
}
