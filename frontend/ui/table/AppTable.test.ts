import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import { defineComponent, h } from 'vue'
import AppTable from './AppTable.vue'
import AppPagination from './AppPagination.vue'
import { usePaging } from '../composables/usePaging'

afterEach(() => {
  document.body.innerHTML = ''
})

const headers = [
  { key: 'name', label: 'Tên' },
  { key: 'price', label: 'Giá', align: 'right' as const, sortable: true },
]

describe('AppTable', () => {
  it.each([
    { name: 'loading wins over rows', props: { loading: true, items: [{ name: 'A' }] }, text: 'Đang tải dữ liệu...' },
    { name: 'empty list', props: { items: [] }, text: 'Không tìm thấy kết quả nào.' },
  ])('$name', ({ props, text }) => {
    const wrapper = mount(AppTable, { props: { headers, ...props } })
    const rows = wrapper.findAll('tbody tr')
    expect(rows).toHaveLength(1)
    expect(rows[0]!.text()).toContain(text)
    expect(rows[0]!.get('td').attributes('colspan')).toBe('2')
  })

  it('prints fields, leaves missing ones empty and uses cell(key) content', () => {
    const wrapper = mount(AppTable, {
      props: { headers, items: [{ name: 'Tắm', price: 100 }, { name: 'Cắt tỉa' }] },
      slots: { 'cell(name)': ({ value }: { value: unknown }) => h('strong', String(value)) },
    })
    const cells = wrapper.findAll('tbody td').map((td) => td.text())
    expect(cells).toEqual(['Tắm', '100', 'Cắt tỉa', ''])
    expect(wrapper.find('tbody strong').exists()).toBe(true)
    expect(wrapper.findAll('tbody td')[1]!.classes()).toContain('text-right')
  })

  it('flips the sort direction on the remembered column', async () => {
    const wrapper = mount(AppTable, { props: { headers, items: [] } })
    const head = wrapper.get('thead button')
    await head.trigger('click')
    await head.trigger('click')
    expect(wrapper.emitted('sort')).toEqual([[{ key: 'price', dir: 'asc' }], [{ key: 'price', dir: 'desc' }]])
    expect(wrapper.findAll('th')[1]!.attributes('aria-sort')).toBe('descending')
  })

  it('with rowKey a row keeps its element, and the focus inside it, when fresh rows come in another order', async () => {
    const wrapper = mount(AppTable, {
      props: { headers, items: [{ id: 'a', name: 'A' }, { id: 'b', name: 'B' }], rowKey: 'id' },
      slots: { 'cell(name)': ({ item }: { item: Record<string, unknown> }) => h('button', { type: 'button' }, String(item.name)) },
      attachTo: document.body,
    })
    const button = wrapper.findAll('button').find((candidate) => candidate.text() === 'B')!.element
    button.focus()
    await wrapper.setProps({ items: [{ id: 'new', name: 'N' }, { id: 'a', name: 'A' }, { id: 'b', name: 'B2' }] })
    expect(document.activeElement).toBe(button)
    expect(button.textContent).toBe('B2')
    wrapper.unmount()
  })

  it('draws the pager only when total is given', () => {
    expect(mount(AppTable, { props: { headers, items: [] } }).findComponent(AppPagination).exists()).toBe(false)
    expect(mount(AppTable, { props: { headers, items: [], total: 0 } }).findComponent(AppPagination).exists()).toBe(true)
  })

  it('a page-size change goes back to page 1 in a paging screen', async () => {
    const reloads: Array<[number, number]> = []
    const Screen = defineComponent({
      setup() {
        const paging = usePaging({ initialPage: 3, onChange: (page, size) => reloads.push([page, size]) })
        return () =>
          h(AppTable, {
            headers,
            items: [{ name: 'x' }],
            total: 57,
            page: paging.page.value,
            pageSize: paging.pageSize.value,
            'onUpdate:page': paging.setPage,
            'onUpdate:pageSize': paging.setPageSize,
          })
      },
    })
    const wrapper = mount(Screen, { attachTo: document.body })
    expect(wrapper.text()).toContain('Hiển thị 21 - 30 của 57 kết quả')
    await wrapper.get('nav button[aria-haspopup="listbox"]').trigger('click')
    Array.from(document.querySelectorAll<HTMLElement>('[role="option"]')).find((row) => row.textContent?.includes('20 / trang'))!.click()
    await wrapper.vm.$nextTick()
    expect(reloads).toEqual([[1, 20]])
    expect(wrapper.text()).toContain('Hiển thị 1 - 20 của 57 kết quả')
    wrapper.unmount()
  })
})

describe('AppPagination', () => {
  const buttonsOf = (wrapper: ReturnType<typeof mount>) => wrapper.findAll('nav button[aria-label^="Trang "]')

  it.each([
    { total: 0, page: 1, bar: '1', prevDisabled: true, nextDisabled: true },
    { total: 57, page: 6, bar: '1 2 3 4 5 6', prevDisabled: false, nextDisabled: true },
    { total: 80, page: 7, bar: '1 2 3 4 5 ... 8', prevDisabled: false, nextDisabled: false },
  ])('total $total page $page reads $bar', ({ total, page, bar, prevDisabled, nextDisabled }) => {
    const wrapper = mount(AppPagination, { props: { page, pageSize: 10, total } })
    const pager = wrapper.get('nav > div > div')
    expect(pager.findAll('button[aria-label^="Trang "], span').map((item) => item.text()).filter(Boolean).join(' ')).toBe(bar)
    expect(wrapper.get('button[aria-label="Trang trước"]').attributes('disabled')).toBe(prevDisabled ? '' : undefined)
    expect(wrapper.get('button[aria-label="Trang sau"]').attributes('disabled')).toBe(nextDisabled ? '' : undefined)
    expect(buttonsOf(wrapper).some((b) => b.attributes('aria-current') === 'page')).toBe(page <= 6)
  })

  it('emits only valid, different pages', async () => {
    const wrapper = mount(AppPagination, { props: { page: 7, pageSize: 10, total: 80 } })
    await wrapper.get('button[aria-label="Trang trước"]').trigger('click')
    await wrapper.get('button[aria-label="Trang 1"]').trigger('click')
    await wrapper.get('button[aria-label="Trang sau"]').trigger('click')
    expect(wrapper.emitted('update:page')).toEqual([[6], [1], [8]])
  })
})
