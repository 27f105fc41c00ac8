import { createHash } from 'node:crypto'
import { readdirSync, readFileSync, statSync } from 'node:fs'
import path from 'node:path'
import subsetFont from 'subset-font'
import type { Plugin, Rollup } from 'vite'
import { iconClassNames, inlineFontUrl, purgeIconCss } from './iconSubset.ts'

export interface IconSubsetPluginOptions {
  /** Source directories (or single files) scanned for `fa-…` class names, relative to the project root. */
  sourceDirs: string[]
  /** @default /\.(vue|ts|html)$/ */
  include?: RegExp
  /**
   * Puts the cut-down fonts into the style sheet as data URLs: icons then draw with the first
   * paint instead of after a font request that only starts once an icon is laid out. @default false
   */
  inlineFonts?: boolean
}

function* sourceFiles(dir: string, include: RegExp): Generator<string> {
  if (!statSync(dir).isDirectory()) {
    yield dir
    return
  }
  for (const entry of readdirSync(dir)) {
    if (entry === 'node_modules' || entry.startsWith('.')) continue
    const file = path.join(dir, entry)
    if (statSync(file).isDirectory()) yield* sourceFiles(file, include)
    else if (include.test(entry) && !/\.test\.ts$/.test(entry)) yield file
  }
}

/** `name-OLDHASH.ext` → `name-NEWHASH.ext`, the new hash taken from `content`. */
function rehashedName(fileName: string, content: string | Uint8Array): string {
  const digest = createHash('sha256').update(content).digest('base64url').slice(0, 8)
  return fileName.replace(/-[\w-]{8}(\.\w+)$/, `-${digest}$1`)
}

/** Renames an emitted asset and rewrites every reference to it in the other outputs. */
function rename(context: Rollup.PluginContext, bundle: Rollup.OutputBundle, from: string, to: string): void {
  const item = bundle[from]
  if (!item || item.type !== 'asset' || from === to) return
  delete bundle[from]
  context.emitFile({ type: 'asset', fileName: to, source: item.source })
  const [oldBase, newBase] = [path.basename(from), path.basename(to)]
  for (const other of Object.values(bundle)) {
    if (other.type === 'chunk') other.code = other.code.replaceAll(oldBase, newBase)
    else if (typeof other.source === 'string') other.source = other.source.replaceAll(oldBase, newBase)
  }
}

/**
 * Build only: keeps the Font Awesome icons the sources name and nothing else. The icon style sheet
 * loses the rules of unused icons and the legacy font faces; the icon fonts are cut down to the
 * glyphs still referenced. Markup is untouched: a new `fa-…` class in a source is picked up by the
 * next build.
 */
export function iconSubsetPlugin(options: IconSubsetPluginOptions): Plugin {
  const include = options.include ?? /\.(vue|ts|html)$/
  let root = process.cwd()
  return {
    name: 'clinora:icon-subset',
    apply: 'build',
    enforce: 'post',
    configResolved(config) {
      root = config.root
    },
    async generateBundle(_output, bundle) {
      const sources: string[] = []
      for (const dir of options.sourceDirs) {
        for (const file of sourceFiles(path.resolve(root, dir), include)) sources.push(readFileSync(file, 'utf8'))
      }
      const used = iconClassNames(sources)
      let characters = ''
      const styleSheets = Object.values(bundle).filter(
        (item) => item.type === 'asset' && item.fileName.endsWith('.css') && String(item.source).includes('--fa:'),
      )
      for (const sheet of styleSheets) {
        if (sheet.type !== 'asset') continue
        const purged = purgeIconCss(String(sheet.source), used)
        sheet.source = purged.css
        characters += purged.characters
        this.info(`icons: kept ${purged.kept}, removed ${purged.removed} in ${sheet.fileName}`)
      }
      if (styleSheets.length === 0) return
      const css = styleSheets.map((sheet) => (sheet.type === 'asset' ? String(sheet.source) : '')).join('\n')
      for (const item of [...Object.values(bundle)]) {
        if (item.type !== 'asset' || !/(^|\/)fa-[\w-]+\.woff2$/.test(item.fileName)) continue
        if (!css.includes(path.basename(item.fileName))) {
          delete bundle[item.fileName]
          continue
        }
        const before = Buffer.from(item.source).length
        const subset = await subsetFont(Buffer.from(item.source), characters, { targetFormat: 'woff2' })
        item.source = subset
        this.info(`icons: ${item.fileName} ${before} -> ${subset.length} bytes`)
        if (options.inlineFonts) {
          for (const sheet of styleSheets) {
            if (sheet.type === 'asset') sheet.source = inlineFontUrl(String(sheet.source), path.basename(item.fileName), subset)
          }
          delete bundle[item.fileName]
          continue
        }
        // New content, new name: a cached copy of the full font must never stand in for it.
        rename(this, bundle, item.fileName, rehashedName(item.fileName, subset))
      }
      for (const sheet of styleSheets) {
        if (sheet.type === 'asset') rename(this, bundle, sheet.fileName, rehashedName(sheet.fileName, String(sheet.source)))
      }
    },
  }
}
