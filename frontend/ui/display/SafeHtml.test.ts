// @vitest-environment jsdom
// DOMPurify needs a faithful HTML parser; happy-dom's is not one.
import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import SafeHtml from './SafeHtml.vue'

describe('SafeHtml', () => {
  it.each([
    ['a script element', '<p>Chào</p><script>window.__hit = 1</script>', '<p>Chào</p>'],
    ['an event handler', '<img src="x.png" onerror="window.__hit = 1">', '<img src="x.png">'],
    ['a javascript: link', '<a href="javascript:window.__hit=1">Mở</a>', '<a>Mở</a>'],
    ['an iframe', '<iframe src="https://example.com"></iframe><b>đậm</b>', '<b>đậm</b>'],
    ['an inline SVG script', '<svg><script>window.__hit = 1</script></svg>', ''],
  ])('strips %s', (_case, html, expected) => {
    const wrapper = mount(SafeHtml, { props: { html } })
    expect(wrapper.element.outerHTML).toBe(`<div>${expected}</div>`)
    expect(wrapper.element.querySelector('script')).toBeNull()
  })

  it('keeps ordinary formatting and renders in the requested element', () => {
    const html = '<h2>Cẩm nang</h2><ul><li><strong>Tắm</strong> <a href="https://clinora.vn/a">xem</a></li></ul>'
    const wrapper = mount(SafeHtml, { props: { html, tag: 'article' } })
    expect(wrapper.element.tagName).toBe('ARTICLE')
    expect(wrapper.element.innerHTML).toBe(html)
  })

  it('renders nothing for an absent value', () => {
    expect(mount(SafeHtml, { props: { html: null } }).element.innerHTML).toBe('')
  })
})
