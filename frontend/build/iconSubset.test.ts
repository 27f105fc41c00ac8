import { describe, expect, it } from 'vitest'
import { cssStringCharacters, iconClassNames, inlineFontUrl, purgeIconCss } from './iconSubset.ts'

describe('iconClassNames', () => {
  it('finds class names in templates, scripts and data', () => {
    const names = iconClassNames([
      '<i class="fa-solid fa-users text-sm"></i>',
      "const nav = [{ icon: 'fa-solid fa-calendar-days' }]",
      '<i :class="open ? \'fa-chevron-up\' : \'fa-chevron-down\'" />',
    ])
    expect([...names].sort()).toEqual(['fa-calendar-days', 'fa-chevron-down', 'fa-chevron-up', 'fa-solid', 'fa-users'])
  })
})

describe('cssStringCharacters', () => {
  it.each([
    ['\\f0c0', '\uf0c0'],
    ['\\30 ', '0'],
    ['\\e073', '\ue073'],
    ['a', 'a'],
    ['\\"', '"'],
  ])('reads %s', (body, expected) => {
    expect(cssStringCharacters(body)).toBe(expected)
  })
})

describe('purgeIconCss', () => {
  const css = [
    '.fa{display:inline-block}',
    '.fa-users{--fa:"\\f0c0"}',
    '.fa-user-group,.fa-user-friends{--fa:"\\f500"}',
    '.fa-cat{--fa:"\\f6be"}',
    '.fa-spin{animation:fa-spin 2s}',
    '.fa-solid,.fas{--fa-family:var(--fa-family-classic)}',
    '@font-face{font-family:"Font Awesome 7 Free";src:url(/assets/fa-solid-900.woff2)}',
    '@font-face{font-family:"FontAwesome";src:url(/assets/fa-v4compatibility.woff2)}',
    "@font-face{font-family:'Inter';src:url(/assets/inter-latin-wght-normal.woff2)}",
  ].join('')

  it('keeps only the icons in use, and their glyphs', () => {
    const purged = purgeIconCss(css, new Set(['fa-users', 'fa-user-friends', 'fa-spin']))
    expect(purged.css).toContain('.fa-users{--fa:"\\f0c0"}')
    expect(purged.css).toContain('.fa-user-friends{--fa:"\\f500"}')
    expect(purged.css).not.toContain('fa-user-group')
    expect(purged.css).not.toContain('fa-cat')
    expect(purged.characters).toBe('\uf0c0\uf500')
    expect({ kept: purged.kept, removed: purged.removed }).toEqual({ kept: 2, removed: 1 })
  })

  it('leaves every other rule alone, the text font included, and drops the legacy icon faces', () => {
    const purged = purgeIconCss(css, new Set())
    for (const rule of ['.fa{display:inline-block}', '.fa-spin{animation:fa-spin 2s}', '--fa-family:var(--fa-family-classic)', 'fa-solid-900.woff2', 'inter-latin-wght-normal.woff2']) {
      expect(purged.css).toContain(rule)
    }
    expect(purged.css).not.toContain('fa-v4compatibility')
  })
})

describe('inlineFontUrl', () => {
  const font = new Uint8Array([0x77, 0x4f, 0x46, 0x32])
  const data = 'url(data:font/woff2;base64,d09GMg==)'

  it.each([
    ['bare url', '@font-face{src:url(/assets/fa-solid-900-ab12.woff2) format("woff2")}', `@font-face{src:${data} format("woff2")}`],
    ['quoted url', "src:url('/assets/fa-solid-900-ab12.woff2')", `src:${data}`],
    ['relative url with a query', 'src:url(./fa-solid-900-ab12.woff2?v=7)', `src:${data}`],
    ['another font is left alone', 'src:url(/assets/fa-brands-400-ab12.woff2)', 'src:url(/assets/fa-brands-400-ab12.woff2)'],
    ['a longer name ending alike is left alone', 'src:url(/assets/x-fa-solid-900-ab12.woff2)', 'src:url(/assets/x-fa-solid-900-ab12.woff2)'],
  ])('%s', (_case, css, expected) => {
    expect(inlineFontUrl(css, 'fa-solid-900-ab12.woff2', font)).toBe(expected)
  })
})
