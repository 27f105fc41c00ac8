import { afterEach, describe, expect, it, vi } from 'vitest'
import { deferred } from '@core/testing'
import { ApiError } from '@core'
import { SnackbarQueue } from '@ui'
import type { CareGuideApi } from './careGuideApi'
import { categoryCover, isAiArticle, labelOf, SPECIES_CHOICES } from './careGuideLabels'
import type { CareGuide } from '../model'
import { useCareGuides } from './useCareGuides'

const GUIDE: CareGuide = {
  id: 'g1', title: 'Bài', summary: null, content: '## A', species: 'DOG', ageStage: 'ALL', category: 'HEALTH', readMinutes: 4,
  coverImageUrl: 'http://x/cover.png', status: 'DRAFT', source: 'MANUAL',
}

function fakeApi() {
  return {
    list: vi.fn().mockResolvedValue([GUIDE, { ...GUIDE, id: 'g2', status: 'PUBLISHED' }]),
    get: vi.fn().mockResolvedValue(GUIDE),
    create: vi.fn().mockResolvedValue(undefined),
    update: vi.fn().mockResolvedValue(undefined),
    generate: vi.fn().mockResolvedValue({ ...GUIDE, id: 'g3' }),
    generateDaily: vi.fn().mockResolvedValue('Bài hôm nay'),
    uploadCover: vi.fn().mockResolvedValue({ fileRef: 'cover-1', url: 'http://x/new.png' }),
    setPublished: vi.fn().mockResolvedValue(undefined),
    remove: vi.fn().mockResolvedValue(undefined),
  } satisfies Record<keyof CareGuideApi, unknown>
}

const shrinkSame = (file: File) => Promise.resolve(file)
const picture = () => new File([new Uint8Array([1])], 'a.png', { type: 'image/png' })

afterEach(() => vi.restoreAllMocks())

describe('saving an article', () => {
  it.each([
    ['untouched cover', () => undefined, undefined],
    ['removed cover', (screen: ReturnType<typeof useCareGuides>) => screen.removeCover(), ''],
    ['uploaded cover', (screen: ReturnType<typeof useCareGuides>) => screen.uploadCover(picture()), 'cover-1'],
  ])('sends the %s as coverImageRef', async (_case, change, ref) => {
    const api = fakeApi()
    const screen = useCareGuides(api as never, shrinkSame)
    await screen.startEdit('g1')
    await change(screen)
    await screen.save()
    const body = api.update.mock.calls[0]?.[1] as Record<string, unknown>
    expect(Object.hasOwn(body, 'coverImageRef')).toBe(ref !== undefined)
    expect(body.coverImageRef).toBe(ref)
    expect(screen.editorOpen.value).toBe(false)
  })

  it('refuses a blank title and keeps surrounding spaces of a real one', async () => {
    const api = fakeApi()
    const error = vi.spyOn(SnackbarQueue, 'error')
    const screen = useCareGuides(api as never, shrinkSame)
    screen.startNew()
    screen.form.value.title = '   '
    await screen.save()
    expect(error).toHaveBeenCalledWith('Vui lòng nhập tiêu đề')
    expect(api.create).not.toHaveBeenCalled()
    screen.form.value.title = '  Mèo con  '
    screen.form.value.readMinutes = 7
    await screen.save()
    expect(api.create).toHaveBeenCalledWith(expect.objectContaining({ title: '  Mèo con  ', readMinutes: 7, species: 'ALL', category: 'GENERAL' }))
  })

  it.each([['1e309', 'Vui lòng nhập một số hợp lệ'], ['0', 'Vui lòng nhập số từ 1 đến 30'], ['2.5', 'Vui lòng nhập số nguyên'], ['99', 'Vui lòng nhập số từ 1 đến 30']])(
    'refuses %j reading minutes under the field and sends nothing',
    async (minutes, message) => {
      const api = fakeApi()
      const screen = useCareGuides(api as never, shrinkSame)
      screen.startNew()
      screen.form.value.title = 'Bài mới'
      screen.form.value.readMinutes = minutes
      expect(screen.minutesError.value).toBe(message)
      await screen.save()
      expect(api.create).not.toHaveBeenCalled()
      screen.form.value.readMinutes = ' 12 '
      expect(screen.minutesError.value).toBeUndefined()
      await screen.save()
      expect(api.create).toHaveBeenCalledWith(expect.objectContaining({ readMinutes: 12 }))
    },
  )

  it('keeps the editor open with its input when saving fails', async () => {
    const api = fakeApi()
    api.create.mockRejectedValue(new Error('down'))
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const screen = useCareGuides(api as never, shrinkSame)
    screen.startNew()
    screen.form.value.title = 'Bài mới'
    await screen.save()
    expect(screen.editorOpen.value).toBe(true)
    expect(screen.form.value.title).toBe('Bài mới')
  })

  it('uploads the same file twice when chosen twice', async () => {
    const api = fakeApi()
    const screen = useCareGuides(api as never, shrinkSame)
    const file = picture()
    await screen.uploadCover(file)
    await screen.uploadCover(file)
    expect(api.uploadCover).toHaveBeenCalledTimes(2)
    expect(screen.uploading.value).toBe(false)
  })
})

describe('tabs and generation', () => {
  it('filters locally by status', async () => {
    const screen = useCareGuides(fakeApi() as never, shrinkSame)
    await screen.load()
    screen.tab.value = 'PUBLISHED'
    expect(screen.shown.value.map((guide) => guide.id)).toEqual(['g2'])
  })

  it.each([
    [new ApiError({ method: 'POST', url: '/x', status: 422 }), 'AI chưa cấu hình hoặc không tìm được nguồn — chưa sinh được bài.'],
    [new ApiError({ method: 'POST', url: '/x', status: 500 }), 'Không sinh được bài hôm nay. Thử lại sau.'],
  ])('explains a failed daily article', async (failure, text) => {
    const api = fakeApi()
    api.generateDaily.mockRejectedValue(failure)
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const error = vi.spyOn(SnackbarQueue, 'error')
    await useCareGuides(api as never, shrinkSame).generateDaily()
    expect(error).toHaveBeenCalledWith(text)
  })

  it('announces the daily article by its title', async () => {
    const success = vi.spyOn(SnackbarQueue, 'success')
    await useCareGuides(fakeApi() as never, shrinkSame).generateDaily()
    expect(success).toHaveBeenCalledWith('Đã sinh & xuất bản: "Bài hôm nay"')
  })

  it('opens the editor on the AI draft', async () => {
    const api = fakeApi()
    const screen = useCareGuides(api as never, shrinkSame)
    screen.startAi()
    await screen.draftWithAi()
    expect(api.get).toHaveBeenCalledWith('g3')
    expect(screen.aiOpen.value).toBe(false)
    expect(screen.editorOpen.value).toBe(true)
  })
})

describe('labels', () => {
  it.each([
    ['AI', true], ['AI_DAILY', true], ['MANUAL', false], [null, false],
  ])('source %s is an AI article: %s', (source, ai) => {
    expect(isAiArticle(source)).toBe(ai)
  })

  it('covers a general article in teal with an open book and shows unknown values raw', () => {
    expect(categoryCover('GENERAL')).toEqual({ gradient: 'linear-gradient(135deg, #14B8A6, #0D9488)', icon: 'fa-book-open' })
    expect(labelOf(SPECIES_CHOICES, 'HAMSTER')).toBe('HAMSTER')
  })
})

describe('answers tied to the article they were asked for', () => {
  const article = (id: string): CareGuide => ({ ...GUIDE, id, title: `Bài ${id}`, content: `Nội dung ${id}` })

  it.each([
    ['the first article answers last', ['gA', 'gB']],
    ['the answers come in the order asked', ['gB', 'gA']],
  ])('two quick "Sửa" clicks open the article clicked last, and its save writes its own content (%s)', async (_case, [firstAnswer, secondAnswer]) => {
    const api = fakeApi()
    const held = new Map(['gA', 'gB'].map((id) => [id, deferred<CareGuide>()]))
    api.get.mockImplementation((id: string) => held.get(id)!.promise)
    const screen = useCareGuides(api as never, shrinkSame)
    const opening = [screen.startEdit('gA'), screen.startEdit('gB')]
    held.get(secondAnswer!)!.resolve(article(secondAnswer!))
    held.get(firstAnswer!)!.resolve(article(firstAnswer!))
    await Promise.all(opening)
    expect(screen.editingId.value).toBe('gB')
    expect(screen.form.value.content).toBe('Nội dung gB')
    await screen.save()
    expect(api.update).toHaveBeenCalledWith('gB', expect.objectContaining({ title: 'Bài gB', content: 'Nội dung gB' }))
  })

  it.each<[string, (screen: ReturnType<typeof useCareGuides>) => Promise<void> | void]>([
    ['another article is opened', (screen) => screen.startEdit('gB')],
    ['a new article is started', (screen) => screen.startNew()],
  ])('a cover upload that finishes after %s is not put into it', async (_case, switchArticle) => {
    const api = fakeApi()
    api.get.mockImplementation(async (id: string) => article(id))
    const upload = deferred<{ fileRef: string; url: string }>()
    api.uploadCover.mockReturnValueOnce(upload.promise)
    const screen = useCareGuides(api as never, shrinkSame)
    await screen.startEdit('gA')
    const uploading = screen.uploadCover(picture())
    await switchArticle(screen)
    upload.resolve({ fileRef: 'cover-of-A', url: 'http://x/a.png' })
    await uploading
    expect(screen.form.value.coverRef).toBeNull()
    expect(screen.coverPreview.value).not.toBe('http://x/a.png')
    expect(screen.uploading.value).toBe(false)
  })

  it('of two cover uploads the one picked last wins', async () => {
    const api = fakeApi()
    const first = deferred<{ fileRef: string; url: string }>()
    const second = deferred<{ fileRef: string; url: string }>()
    api.uploadCover.mockReturnValueOnce(first.promise).mockReturnValueOnce(second.promise)
    const screen = useCareGuides(api as never, shrinkSame)
    await screen.startEdit('g1')
    const uploads = [screen.uploadCover(picture()), screen.uploadCover(picture())]
    second.resolve({ fileRef: 'second', url: 'http://x/2.png' })
    await uploads[1]
    first.resolve({ fileRef: 'first', url: 'http://x/1.png' })
    await uploads[0]
    expect(screen.form.value.coverRef).toBe('second')
    expect(screen.uploading.value).toBe(false)
  })
})
