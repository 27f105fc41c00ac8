/**
 * Editor nodes and marks for the Markdown constructs the rich editor keeps without offering tools
 * for them: links, images, tables and raw HTML. Each one is read from the Markdown and written back
 * as it came, so opening and saving a text never loses what the tool bar cannot make.
 *
 * Nothing here lets markup run: links are drawn as plain spans that carry their address in a
 * tooltip, images load only from picture addresses, raw HTML stays text and tables are kept as
 * their Markdown source in a plain-text block.
 */
import { Mark, Node, mergeAttributes } from '@tiptap/core'
import Text from '@tiptap/extension-text'
import type { Node as ProseMirrorNode } from '@tiptap/pm/model'
import { isPictureAddress } from '../utils/pictureAddress'

/** The part of the Markdown writer these serializers use. */
interface MarkdownWriter {
  out: string
  atBlockStart: boolean
  write(content?: string): void
  text(text: string, escape?: boolean): void
  esc(text: string, startOfLine?: boolean): string
  closeBlock(node: ProseMirrorNode): void
}

/** The part of markdown-it the table rule hooks into. */
interface BlockState {
  src: string
  line: number
  bMarks: number[]
  eMarks: number[]
  tShift: number[]
  tokens: unknown[]
  push(type: string, tag: string, nesting: number): { content: string; map: [number, number] | null; block: boolean }
}
type BlockRule = (state: BlockState, startLine: number, endLine: number, silent: boolean) => boolean
interface MarkdownIt {
  block: {
    ruler: {
      __rules__: { name: string; fn: BlockRule; alt: string[] }[]
      at(name: string, fn: BlockRule, options?: { alt: string[] }): void
    }
  }
  renderer: { rules: Record<string, (tokens: { content: string }[], index: number) => string> }
  utils: { escapeHtml(text: string): string }
}

const SOURCE_TOKEN = 'markdown_source'
const KEPT_SOURCE = Symbol('keeps table source')

/**
 * Turns every table markdown-it finds into one token holding the table's lines as written, so the
 * editor shows and stores the source instead of a table it cannot edit.
 */
function keepTablesAsSource(md: MarkdownIt & { [KEPT_SOURCE]?: true }): void {
  if (md[KEPT_SOURCE]) return
  md[KEPT_SOURCE] = true
  const rule = md.block.ruler.__rules__.find((candidate) => candidate.name === 'table')
  if (!rule) return
  const parseTable = rule.fn
  md.block.ruler.at(
    'table',
    (state, startLine, endLine, silent) => {
      const before = state.tokens.length
      if (!parseTable(state, startLine, endLine, silent)) return false
      if (silent) return true
      state.tokens.splice(before)
      const lines: string[] = []
      for (let line = startLine; line < state.line; line += 1) {
        lines.push(state.src.slice((state.bMarks[line] ?? 0) + (state.tShift[line] ?? 0), state.eMarks[line]))
      }
      const token = state.push(SOURCE_TOKEN, 'pre', 0)
      token.content = lines.join('\n')
      token.map = [startLine, state.line]
      token.block = true
      return true
    },
    { alt: [...rule.alt] },
  )
  md.renderer.rules[SOURCE_TOKEN] = (tokens, index) => `<pre data-markdown-source="">${md.utils.escapeHtml(tokens[index]?.content ?? '')}</pre>`
}

/**
 * Text is written back as typed: raw HTML stays `<b>` rather than becoming `&lt;b&gt;`, since the
 * parser reads it as text too. Markdown's own signs are still escaped, also at the start of a line
 * that follows a hard break.
 */
export const MarkdownText = Text.extend({
  addStorage() {
    return {
      markdown: {
        serialize(state: MarkdownWriter, node: ProseMirrorNode) {
          const text = node.text ?? ''
          if (!state.atBlockStart && /\n$/.test(state.out)) {
            state.write()
            const [first = '', ...rest] = text.split('\n')
            state.out += state.esc(first, true)
            if (rest.length > 0) {
              state.out += '\n'
              state.text(rest.join('\n'))
            }
            return
          }
          state.text(text)
        },
        parse: {},
      },
    }
  },
})

/**
 * A hard break is written as a plain line break, which the editor's Markdown settings read as a
 * hard break again; text with line breaks (raw HTML above all) keeps its lines as they were.
 */
export const markdownHardBreakSpec = {
  serialize(state: MarkdownWriter, node: ProseMirrorNode, parent: ProseMirrorNode, index: number) {
    for (let next = index + 1; next < parent.childCount; next += 1) {
      if (parent.child(next).type !== node.type) {
        state.write('\n')
        return
      }
    }
  },
  parse: {},
}

/** A link, kept with its address and title; shown as underlined text, never as a live anchor. */
export const MarkdownLink = Mark.create({
  name: 'link',
  inclusive: false,
  addAttributes() {
    return {
      href: { default: '' },
      title: { default: null },
    }
  },
  parseHTML() {
    return [
      {
        tag: 'a[href]',
        getAttrs: (element) => ({ href: element.getAttribute('href') ?? '', title: element.getAttribute('title') }),
      },
      {
        tag: 'span[data-markdown-link]',
        getAttrs: (element) => ({ href: element.getAttribute('data-markdown-link') ?? '', title: element.getAttribute('data-title') }),
      },
    ]
  },
  renderHTML({ mark }) {
    const href = String(mark.attrs.href ?? '')
    const title = mark.attrs.title === null ? null : String(mark.attrs.title)
    return ['span', { 'data-markdown-link': href, 'data-title': title, title: title ? `${title} — ${href}` : href, class: 'rich-editor-link' }, 0]
  },
})

/** An image, kept with its address, alternative text and title; drawn only from a picture address. */
export const MarkdownImage = Node.create({
  name: 'image',
  inline: true,
  group: 'inline',
  atom: true,
  draggable: true,
  addAttributes() {
    return {
      src: { default: '' },
      alt: { default: null },
      title: { default: null },
    }
  },
  parseHTML() {
    return [
      {
        tag: 'img[src]',
        getAttrs: (element) => ({ src: element.getAttribute('src') ?? '', alt: element.getAttribute('alt'), title: element.getAttribute('title') }),
      },
      {
        tag: 'span[data-markdown-image]',
        getAttrs: (element) => ({ src: element.getAttribute('data-markdown-image') ?? '', alt: element.getAttribute('data-alt'), title: element.getAttribute('data-title') }),
      },
    ]
  },
  renderHTML({ node, HTMLAttributes }) {
    const src = String(node.attrs.src ?? '')
    const alt = node.attrs.alt === null ? '' : String(node.attrs.alt)
    const title = node.attrs.title === null ? null : String(node.attrs.title)
    const kept = { 'data-markdown-image': src, 'data-alt': alt, 'data-title': title }
    if (isPictureAddress(src)) {
      return ['span', mergeAttributes(HTMLAttributes, kept, { class: 'rich-editor-image' }), ['img', { src, alt, title: title ?? alt, draggable: 'false' }]]
    }
    return ['span', mergeAttributes(HTMLAttributes, kept, { class: 'rich-editor-image rich-editor-image-missing', title: src }), `🖼 ${alt || src}`]
  },
  addStorage() {
    return {
      markdown: {
        serialize(state: MarkdownWriter, node: ProseMirrorNode) {
          const src = String(node.attrs.src ?? '').replace(/[()]/g, '\\$&')
          const alt = node.attrs.alt === null ? '' : state.esc(String(node.attrs.alt))
          const title = node.attrs.title === null ? '' : ` "${String(node.attrs.title).replace(/"/g, '\\"')}"`
          state.write(`![${alt}](${src}${title})`)
        },
        parse: {},
      },
    }
  },
})

/** A block kept as Markdown source (tables): shown and edited as plain text, written back verbatim. */
export const MarkdownSourceBlock = Node.create({
  name: 'markdownSource',
  group: 'block',
  content: 'text*',
  marks: '',
  code: true,
  defining: true,
  parseHTML() {
    return [{ tag: 'pre[data-markdown-source]', preserveWhitespace: 'full', priority: 60 }]
  },
  renderHTML() {
    return ['pre', { 'data-markdown-source': '', class: 'rich-editor-source' }, 0]
  },
  addStorage() {
    return {
      markdown: {
        serialize(state: MarkdownWriter, node: ProseMirrorNode) {
          state.text(node.textContent, false)
          state.closeBlock(node)
        },
        parse: {
          setup(md: MarkdownIt) {
            keepTablesAsSource(md)
          },
        },
      },
    }
  },
})
