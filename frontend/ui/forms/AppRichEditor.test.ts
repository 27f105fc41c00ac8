import type { Editor } from '@tiptap/core'
import { mount, type VueWrapper } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import { nextTick } from 'vue'
import AppRichEditor from './AppRichEditor.vue'

let wrapper: VueWrapper | undefined

afterEach(() => {
  wrapper?.unmount()
  wrapper = undefined
})

async function mountEditor(modelValue: string): Promise<{ wrapper: VueWrapper; editor: Editor }> {
  wrapper = mount(AppRichEditor, { props: { modelValue }, attachTo: document.body })
  await nextTick()
  await nextTick()
  const dom = wrapper.find('.ProseMirror').element as HTMLElement & { editor?: Editor }
  if (!dom.editor) throw new Error('the editor did not start')
  return { wrapper, editor: dom.editor }
}

function type(editor: Editor, text: string): void {
  editor.view.dispatch(editor.state.tr.insertText(text))
}

const emitted = (target: VueWrapper): string[] => (target.emitted('update:modelValue') ?? []).map((args) => String(args[0]))

describe('AppRichEditor', () => {
  it('emits Markdown while typing and formatting', async () => {
    const { wrapper: view, editor } = await mountEditor('')
    type(editor, 'Cho bé ăn ')
    editor.commands.toggleBold()
    type(editor, 'đúng giờ')
    expect(emitted(view).at(-1)).toBe('Cho bé ăn **đúng giờ**')
  })

  it('writes compact "-" lists and keeps numbered lists, headings and quotes', async () => {
    const markdown = '## Lưu ý\n\n- Nước sạch\n- Ăn đúng giờ\n\n1. Một\n2. Hai\n\n> Hỏi bác sĩ'
    const { wrapper: view, editor } = await mountEditor(markdown)
    type(editor, '')
    editor.commands.setTextSelection(1)
    type(editor, 'Chú ý: ')
    expect(emitted(view).at(-1)).toBe('## Chú ý: Lưu ý\n\n- Nước sạch\n- Ăn đúng giờ\n\n1. Một\n2. Hai\n\n> Hỏi bác sĩ')
  })

  it('takes a single line break as a hard break', async () => {
    const { editor } = await mountEditor('dòng một\ndòng hai')
    expect(editor.state.doc.firstChild?.childCount).toBe(3)
    expect(editor.state.doc.firstChild?.child(1).type.name).toBe('hardBreak')
  })

  it('does not reset the document or the caret when its own Markdown comes back', async () => {
    const { wrapper: view, editor } = await mountEditor('Xin chào')
    editor.commands.setTextSelection(4)
    type(editor, 'X')
    const doc = editor.state.doc
    const caret = editor.state.selection.from
    await view.setProps({ modelValue: emitted(view).at(-1) })
    expect(editor.state.doc).toBe(doc)
    expect(editor.state.selection.from).toBe(caret)
    expect(emitted(view)).toHaveLength(1)
  })

  it('replaces the document without emitting when another value arrives', async () => {
    const { wrapper: view, editor } = await mountEditor('Cũ')
    await view.setProps({ modelValue: '- Mới' })
    expect(editor.state.doc.firstChild?.type.name).toBe('bulletList')
    expect(view.emitted('update:modelValue')).toBeUndefined()
  })

  it.each([
    ['<img src=x onerror=alert(1)>', 'img'],
    ['<script>alert(1)</script>', 'script'],
    ['<b onclick="alert(1)">x</b>', 'b'],
  ])('keeps raw HTML %s as text', async (markdown, tag) => {
    const { wrapper: view, editor } = await mountEditor(markdown)
    expect(view.find('.ProseMirror').element.querySelector(tag)).toBeNull()
    expect(editor.state.doc.textContent).toBe(markdown)
  })

  it('leaves bare addresses as text', async () => {
    const { wrapper: view } = await mountEditor('Xem https://example.com nhé')
    expect(view.find('.ProseMirror a').exists()).toBe(false)
  })

  it('marks the active format in the tool bar', async () => {
    const { wrapper: view, editor } = await mountEditor('Tiêu đề')
    editor.commands.focus()
    await view.find('[data-tool="h2"]').trigger('click')
    await nextTick()
    await nextTick()
    expect(emitted(view).at(-1)).toBe('## Tiêu đề')
    expect(view.find('[data-tool="h2"]').attributes('aria-pressed')).toBe('true')
  })
})
