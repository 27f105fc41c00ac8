import type { HtmlTagDescriptor, Plugin, ResolvedConfig, Rollup } from 'vite'

export interface PrefetchPluginOptions {
  /** Source modules (paths relative to the project root) whose chunks are hinted. */
  modules: string[]
  /**
   * More hinted modules, by group name: their hints carry `data-prefetch-group` with that name, so
   * the app can promote them to preloads once it knows it needs them first (promotePrefetchHints).
   * @default {}
   */
  groups?: Record<string, string[]>
  /**
   * Source modules needed for the first screen (the default locale, the first route): their chunks
   * are preloaded alongside the entry instead of being found one after the other. @default []
   */
  preload?: string[]
  /**
   * Font files (their names before hashing, e.g. "inter-latin-wght-normal.woff2") the first layout
   * needs: preloaded so they have arrived by the time the first screen is laid out. @default []
   */
  fonts?: string[]
}

type OutputChunk = Rollup.OutputChunk

function isChunk(item: Rollup.OutputAsset | OutputChunk): item is OutputChunk {
  return item.type === 'chunk'
}

function staticClosure(start: OutputChunk, chunks: Map<string, OutputChunk>): Set<string> {
  const seen = new Set<string>()
  const pending = [start.fileName]
  while (pending.length > 0) {
    const name = pending.pop() as string
    if (seen.has(name)) continue
    seen.add(name)
    pending.push(...(chunks.get(name)?.imports ?? []))
  }
  return seen
}

/**
 * Adds to the start document a module preload of the entry and prefetch hints
 * for the scripts and style sheets of chunks that are needed right after
 * start (the main layout, the error views), minus what the entry already loads.
 */
export function prefetchPlugin(options: PrefetchPluginOptions): Plugin {
  let base = '/'
  let root = ''
  return {
    name: 'clinora:prefetch-hints',
    apply: 'build',
    configResolved(config: ResolvedConfig) {
      base = config.base
      root = config.root.replace(/\\/g, '/')
    },
    transformIndexHtml: {
      order: 'post',
      handler(_html, ctx): HtmlTagDescriptor[] {
        if (!ctx.bundle || !ctx.chunk) return []
        const chunks = new Map<string, OutputChunk>()
        for (const item of Object.values(ctx.bundle)) if (isChunk(item)) chunks.set(item.fileName, item)
        const entry = ctx.chunk
        const alreadyLoaded = staticClosure(entry, chunks)
        const closureOf = (modules: string[]): { scripts: Set<string>; styles: Set<string> } => {
          const wanted = new Set(modules.map((m) => `${root}/${m}`))
          const found = { scripts: new Set<string>(), styles: new Set<string>() }
          for (const chunk of chunks.values()) {
            if (chunk.facadeModuleId === null || !wanted.has(chunk.facadeModuleId.replace(/\\/g, '/'))) continue
            for (const name of staticClosure(chunk, chunks)) {
              if (alreadyLoaded.has(name)) continue
              found.scripts.add(name)
              for (const css of chunks.get(name)?.viteMetadata?.importedCss ?? []) found.styles.add(css)
            }
          }
          return found
        }
        const first = closureOf(options.preload ?? [])
        const hinted = new Set([...first.scripts, ...first.styles])
        const hints: { group?: string; scripts: string[]; styles: string[] }[] = []
        const groups = [...Object.entries(options.groups ?? {}), [undefined, options.modules] as const]
        for (const [group, modules] of groups) {
          const found = closureOf([...modules])
          const fresh = (names: Set<string>): string[] => [...names].filter((name) => !hinted.has(name))
          const hint = { group, scripts: fresh(found.scripts), styles: fresh(found.styles) }
          for (const name of [...hint.scripts, ...hint.styles]) hinted.add(name)
          hints.push(hint)
        }
        const href = (file: string): string => `${base}${file}`
        const groupAttr = (group: string | undefined) => (group === undefined ? {} : { 'data-prefetch-group': group })
        const fonts = new Set(options.fonts ?? [])
        const fontFiles = Object.values(ctx.bundle)
          .filter((item) => item.type === 'asset' && item.names.some((name) => fonts.has(name)))
          .map((item) => item.fileName)
        return [
          { tag: 'link', attrs: { rel: 'modulepreload', crossorigin: true, href: href(entry.fileName) }, injectTo: 'head' },
          ...fontFiles.map((file): HtmlTagDescriptor => ({
            tag: 'link',
            attrs: { rel: 'preload', as: 'font', type: 'font/woff2', crossorigin: true, href: href(file) },
            injectTo: 'head',
          })),
          ...[...first.styles].map((file): HtmlTagDescriptor => ({
            tag: 'link',
            attrs: { rel: 'preload', as: 'style', href: href(file) },
            injectTo: 'head',
          })),
          ...[...first.scripts].map((file): HtmlTagDescriptor => ({
            tag: 'link',
            attrs: { rel: 'modulepreload', crossorigin: true, href: href(file) },
            injectTo: 'head',
          })),
          ...hints.flatMap(({ group, scripts, styles }) => [
            ...styles.map((file): HtmlTagDescriptor => ({
              tag: 'link',
              attrs: { rel: 'prefetch', as: 'style', href: href(file), ...groupAttr(group) },
              injectTo: 'head',
            })),
            ...scripts.map((file): HtmlTagDescriptor => ({
              tag: 'link',
              attrs: { rel: 'prefetch', as: 'script', crossorigin: true, href: href(file), ...groupAttr(group) },
              injectTo: 'head',
            })),
          ]),
        ]
      },
    },
  }
}
