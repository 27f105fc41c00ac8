/** Tells whether the answer of one request may still be applied. */
export type StillCurrent = () => boolean

/**
 * "Latest request wins" for a screen that may ask again before an earlier answer has arrived:
 * every `begin()` starts a request and makes all earlier ones stale, so a late answer of an
 * earlier request (another page, another conversation, another article) is dropped instead of
 * overwriting what the user now looks at. `current()` ties later work to the request begun last;
 * `drop()` makes every running request stale.
 */
export function latestRequest(): { begin: () => StillCurrent; current: () => StillCurrent; drop: () => void } {
  let latest = 0
  return {
    begin: () => {
      const ticket = ++latest
      return () => ticket === latest
    },
    /** A check tied to the request begun last, without beginning one (work done on its behalf). */
    current: () => {
      const ticket = latest
      return () => ticket === latest
    },
    drop: () => {
      latest++
    },
  }
}
