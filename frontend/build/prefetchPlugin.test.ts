import type { HtmlTagDescriptor, IndexHtmlTransformContext, ResolvedConfig, Rollup } from 'vite'
import { describe, expect, it } from 'vitest'
import { prefetchPlugin } from './prefetchPlugin.ts'

const root = '/app'

function chunk(fileName: string, facade: string | null, imports: string[] = [], css: string[] = []): Rollup.OutputChunk {
  return {
    type: 'chunk',
    fileName,
    facadeModuleId: facade === null ? null : `${root}/${facade}`,
    imports,
    viteMetadata: { importedCss: new Set(css), importedAssets: new Set() },
  } as unknown as Rollup.OutputChunk
}

function asset(fileName: string, name: string): Rollup.OutputAsset {
  return { type: 'asset', fileName, names: [name] } as unknown as Rollup.OutputAsset
}

/** The tags the plugin adds to the start document for a small bundle. */
function hintTags(): HtmlTagDescriptor[] {
  const entry = chunk('assets/index.js', 'main.ts')
  const items = [
    entry,
    chunk('assets/Login.js', 'core/session/pages/LoginPage.vue', ['assets/Button.js']),
    chunk('assets/Button.js', null),
    chunk('assets/Layout.js', 'core/layout/DefaultLayout.vue', ['assets/shared.js'], ['assets/Layout.css']),
    chunk('assets/shared.js', null),
    chunk('assets/NotFound.js', 'core/app/NotFoundView.vue', ['assets/shared.js', 'assets/Button.js']),
    asset('assets/inter-latin-1a2b.woff2', 'inter-latin-wght-normal.woff2'),
    asset('assets/other-3c4d.woff2', 'other.woff2'),
  ]
  const plugin = prefetchPlugin({
    modules: ['core/app/NotFoundView.vue'],
    groups: { 'main-layout': ['core/layout/DefaultLayout.vue'] },
    preload: ['core/session/pages/LoginPage.vue'],
    fonts: ['inter-latin-wght-normal.woff2'],
  })
  ;(plugin.configResolved as (config: ResolvedConfig) => void)({ base: '/', root } as ResolvedConfig)
  const bundle = Object.fromEntries(items.map((item) => [item.fileName, item]))
  const transform = plugin.transformIndexHtml as {
    handler: (html: string, ctx: IndexHtmlTransformContext) => HtmlTagDescriptor[]
  }
  return transform.handler('', { bundle, chunk: entry } as unknown as IndexHtmlTransformContext)
}

const linkOf = (tags: HtmlTagDescriptor[], href: string) => tags.filter((tag) => tag.attrs?.href === href).map((tag) => tag.attrs)

describe('prefetchPlugin', () => {
  const tags = hintTags()

  it.each([
    ['the entry', '/assets/index.js', { rel: 'modulepreload' }],
    ['the first screen and its imports', '/assets/Login.js', { rel: 'modulepreload' }],
    ['the named font', '/assets/inter-latin-1a2b.woff2', { rel: 'preload', as: 'font', crossorigin: true }],
    ['the layout, in its group', '/assets/Layout.js', { rel: 'prefetch', 'data-prefetch-group': 'main-layout' }],
    ['the layout style sheet, in its group', '/assets/Layout.css', { rel: 'prefetch', as: 'style', 'data-prefetch-group': 'main-layout' }],
    ['a chunk shared by a group and the rest, once in the group', '/assets/shared.js', { 'data-prefetch-group': 'main-layout' }],
    ['an ungrouped hint', '/assets/NotFound.js', { rel: 'prefetch' }],
  ])('hints %s once', (_case, href, expected) => {
    const links = linkOf(tags, href)
    expect(links).toHaveLength(1)
    expect(links[0]).toMatchObject(expected)
  })

  it('does not hint again what the first screen preloads, nor fonts it was not asked for', () => {
    expect(linkOf(tags, '/assets/Button.js')).toEqual([{ rel: 'modulepreload', crossorigin: true, href: '/assets/Button.js' }])
    expect(linkOf(tags, '/assets/other-3c4d.woff2')).toEqual([])
    expect(linkOf(tags, '/assets/NotFound.js')[0]).not.toHaveProperty('data-prefetch-group')
  })
})
