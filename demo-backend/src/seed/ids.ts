import { createHash } from 'node:crypto'

/**
 * A UUID-shaped identifier derived from a name, so that seeded records keep the
 * same id after every reset (tests and bookmarks can rely on them).
 */
export function seedUuid(kind: string, key: string | number): string {
  const hex = createHash('sha1').update(`${kind}:${key}`).digest('hex')
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-4${hex.slice(13, 16)}-a${hex.slice(17, 20)}-${hex.slice(20, 32)}`
}
