/**
 * Lengths of typed and shown text. Fields take at most what the backend keeps; text that arrives
 * longer than any field allows (an imported or hostile record) is drawn shortened, because
 * laying out a single word of 100 000 letters stops the page for seconds.
 */

/** Default limit of a one-line field. */
export const LINE_LIMIT = 255
/** Default limit of a multi-line field. */
export const TEXT_LIMIT = 5000
/** Names and other one-line values are drawn with at most this many characters. */
export const NAME_DISPLAY_LIMIT = 200

const GROUPING = new Intl.NumberFormat('vi-VN')

/** The notice under a field whose pasted text did not fit. */
export const pasteCutMessage = (limit: number): string => `Nội dung dán vào đã bị cắt bớt: ô này nhận tối đa ${GROUPING.format(limit)} ký tự`

/** True when pasting `pasted` over the selection of a field holding `current` goes beyond `limit`. */
export function pasteExceeds(current: string, selectionStart: number, selectionEnd: number, pasted: string, limit: number): boolean {
  const kept = current.length - Math.max(0, selectionEnd - selectionStart)
  return kept + pasted.length > limit
}

/**
 * The first `limit` characters of `text` followed by "…" when it is longer; a surrogate pair at
 * the cut is not split.
 */
export function shortenText(text: string, limit: number = NAME_DISPLAY_LIMIT): string {
  if (text.length <= limit) return text
  let end = limit
  const last = text.charCodeAt(end - 1)
  if (last >= 0xd800 && last <= 0xdbff) end -= 1
  return `${text.slice(0, end)}…`
}
