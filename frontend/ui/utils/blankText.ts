/** Characters that take no room on screen: zero-width space, non-joiner, joiner, and the byte order mark. */
const ZERO_WIDTH = /[\u200B-\u200D\uFEFF]/g

/**
 * True when a text would show as nothing: empty, only white space, only zero-width characters or a
 * mix of them. A required name made of such characters is treated as not entered.
 */
export function isBlankText(text: string | null | undefined): boolean {
  return (text ?? '').replace(ZERO_WIDTH, '').trim() === ''
}
