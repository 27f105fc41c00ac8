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

const AI_DRAFT = [
  '## Chế độ dinh dưỡng',
  '',
  'Bài viết trả lời câu hỏi: *chó con mới cai sữa ăn gì?*.',
  '',
  '- Chia khẩu phần theo cân nặng và độ tuổi',
  '- Tránh hành, tỏi, sô-cô-la và xương gà',
  '- Đổi thức ăn từ từ trong 7 ngày',
  '',
  '### Khi nào cần đưa bé đến phòng khám',
  '',
  '1. Bé bỏ ăn, nôn hoặc tiêu chảy kéo dài',
  '2. Bé mệt, thở gấp hoặc sốt',
  '',
  '> Mỗi bé một khác: hãy hỏi bác sĩ của phòng khám khi còn băn khoăn.',
].join('\n')

describe('AppRichEditor Markdown round trip', () => {
  it.each([
    ['headings', '# Một\n\n## Hai\n\n### Ba\n\nĐoạn văn'],
    ['lists', '- Nước sạch\n- Ăn đúng giờ\n  - Sáng\n  - Tối\n\n3. Ba\n4. Bốn'],
    ['links with addresses and titles', 'Xem [hướng dẫn](https://example.com/a_b?x=1&y=2 "Tiêu đề") và [trang chủ](https://clinora.vn/).'],
    ['images', '![Chó con](https://example.com/cho.png "Ảnh bìa")\n\nẢnh lạ: ![x](/relative.png)'],
    ['code', 'Dùng `npm ci` nhé\n\n```js\nif (a < b && c > d) {}\n```'],
    ['tables', 'Lịch tiêm:\n\n| Tuổi | Mũi |\n| --- | :-: |\n| 6–8 tuần | **5 bệnh** |\n| 12 tuần | Dại |\n\nHết.'],
    ['tables in a quote', '> | a | b |\n> | - | - |\n> | 1 | 2 |'],
    ['raw HTML blocks', '<div align="center">\n<b>Đậm</b> & <i>nghiêng</i>\n</div>'],
    ['raw inline HTML', 'Xin <span style="color:red">chào</span> <img src=x onerror=alert(1)> <script>alert(1)</script>'],
    ['quotes, rules and strike-through', '> Trích dẫn\n\n---\n\n~~gạch~~ và **đậm** và *nghiêng*'],
    ['line breaks', 'dòng một\ndòng hai'],
    ['a seeded guide', '## Các mũi cơ bản\n\n- 6–8 tuần: mũi 5 bệnh lần 1\n- 10–12 tuần: mũi 5 bệnh lần 2\n- 12 tuần trở lên: phòng dại\n\nSau khi tiêm, **theo dõi bé 30 phút** tại phòng khám.'],
    ['an AI draft', AI_DRAFT],
  ])('keeps %s as written', async (_name, markdown) => {
    const { editor } = await mountEditor(markdown)
    expect((editor.storage as unknown as { markdown: { getMarkdown: () => string } }).markdown.getMarkdown()).toBe(markdown)
  })

  it('keeps the image, the link and the HTML when one character is typed', async () => {
    const markdown = 'Chăm sóc bé\n\n![Bé](https://example.com/be.png)\n\nXem [bài](https://example.com/bai) và <b>lưu ý</b>'
    const { wrapper: view, editor } = await mountEditor(markdown)
    editor.commands.setTextSelection(1)
    type(editor, 'X')
    expect(emitted(view).at(-1)).toBe(`X${markdown}`)
  })

  it('never loads a picture from an address that is not one', async () => {
    const { wrapper: view } = await mountEditor('![x](https://example.com/a.png) ![y](/b.png)')
    const sources = [...view.find('.ProseMirror').element.querySelectorAll('img[src]')].map((image) => image.getAttribute('src'))
    expect(sources).toEqual(['https://example.com/a.png'])
    expect(view.find('.ProseMirror a').exists()).toBe(false)
  })
})

describe('AppRichEditor line starts', () => {
  it('escapes a list sign typed after a hard break, so the line stays text', async () => {
    const { wrapper: view, editor } = await mountEditor('a')
    editor.commands.setTextSelection(2)
    editor.commands.setHardBreak()
    type(editor, '- b')
    expect(emitted(view).at(-1)).toBe('a\n\\- b')
  })
})
