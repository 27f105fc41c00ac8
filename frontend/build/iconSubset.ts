// Pure helpers of the icon subset step: which Font Awesome icons the sources name, the icon style
// sheet purged of every other icon, and the code points the fonts must keep.

/** Icon class names (`fa-…`) written anywhere in `sources`. */
export function iconClassNames(sources: Iterable<string>): Set<string> {
  const names = new Set<string>()
  for (const source of sources) {
    for (const match of source.matchAll(/\bfa-[a-z0-9]+(?:-[a-z0-9]+)*/g)) names.add(match[0])
  }
  return names
}

/** The characters of a CSS string body (`\f0c0`, `\30 `, plain characters). */
export function cssStringCharacters(body: string): string {
  return body.replace(/\\([0-9a-fA-F]{1,6})\s?|\\(.)/g, (_all, hex: string | undefined, escaped: string | undefined) =>
    hex !== undefined ? String.fromCodePoint(Number.parseInt(hex, 16)) : (escaped ?? ''),
  )
}

export interface PurgedIcons {
  css: string
  /** Glyph characters of the icons kept. */
  characters: string
  kept: number
  removed: number
}

const iconRule = /([^{}]+)\{--fa:"((?:[^"\\]|\\.)*)"\}/g
const fontFace = /@font-face\{[^}]*\}/g

/**
 * Removes the rules of icons that `used` does not name, and the icon font faces of families other
 * than the current ones (`keepFamily`), which only old markup needs. Other rules, the faces of
 * other fonts included, stay as they are.
 */
export function purgeIconCss(css: string, used: ReadonlySet<string>, keepFamily: RegExp = /Font Awesome 7/): PurgedIcons {
  let characters = ''
  let kept = 0
  let removed = 0
  const purged = css
    .replace(iconRule, (rule, selectorList: string, value: string) => {
      const selectors = selectorList.split(',')
      // Only plain icon selectors (".fa-name") are touched; anything else is left alone.
      if (!selectors.every((selector) => /^\s*\.fa-[a-z0-9-]+\s*$/.test(selector))) return rule
      const wanted = selectors.filter((selector) => used.has(selector.trim().slice(1)))
      if (wanted.length === 0) {
        removed += 1
        return ''
      }
      kept += 1
      characters += cssStringCharacters(value)
      return `${wanted.join(',')}{--fa:"${value}"}`
    })
    .replace(fontFace, (face) => {
      const family = /font-family:\s*(["']?)([^;"'}]+)\1/.exec(face)?.[2] ?? ''
      return !/font ?awesome/i.test(family) || keepFamily.test(family) ? face : ''
    })
  return { css: purged, characters, kept, removed }
}

/** Replaces every `url(…/fileName)` in `css` with `font` itself as a WOFF2 data URL. */
export function inlineFontUrl(css: string, fileName: string, font: Uint8Array): string {
  const data = `url(data:font/woff2;base64,${Buffer.from(font).toString('base64')})`
  return css.replace(/url\(\s*(["']?)([^)"']*)\1\s*\)/g, (reference, _quote: string, target: string) =>
    target.split(/[?#]/, 1)[0]!.split('/').pop() === fileName ? data : reference,
  )
}
