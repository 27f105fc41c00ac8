/** A JSON record whose fields are read by the screen that uses it. */
export type ApiRecord = Record<string, unknown>

/** Envelope of the paged list endpoints (pages counted from 0 on the wire). */
export interface Page<T> {
  items?: T[]
  totalElements?: number
}
