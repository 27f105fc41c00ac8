import { isApiError } from '@core'
import { computed, ref } from 'vue'
import { SnackbarQueue, compressImage, isBlankText, latestRequest, readNumberInput, type NumberRule } from '@ui'
import { useCareGuideApi, type AiDraftRequest, type CareGuideApi, type CareGuideSaveBody } from './careGuideApi'
import type { StatusTab } from './careGuideLabels'
import type { CareGuide } from '../model'

export interface GuideForm {
  title: string
  summary: string
  content: string
  species: string
  ageStage: string
  category: string
  /** As entered in the number field (the field hands over a number, or "" when cleared). */
  readMinutes: string | number
  /** null: leave the cover as it is; "": remove it; otherwise the uploaded picture's reference. */
  coverRef: string | null
}

function emptyForm(): GuideForm {
  return { title: '', summary: '', content: '', species: 'ALL', ageStage: 'ALL', category: 'GENERAL', readMinutes: '3', coverRef: null }
}

function emptyAiForm(): AiDraftRequest {
  return { species: 'ALL', ageStage: 'ALL', category: 'GENERAL', topic: '' }
}


/** Reading time a guide may state, in whole minutes. */
export const READ_MINUTES: NumberRule = { min: 1, max: 30 }

/** Why the typed reading time cannot be sent, if it cannot. */
export const readMinutesError = (form: GuideForm): string | undefined => readNumberInput(form.readMinutes, READ_MINUTES).error

/** The save body of the form: the title as typed, the cover reference only when it changes the cover. */
export function saveBody(form: GuideForm): CareGuideSaveBody {
  const minutes = readNumberInput(form.readMinutes, READ_MINUTES).value ?? null
  return {
    title: form.title,
    summary: form.summary,
    content: form.content,
    species: form.species,
    ageStage: form.ageStage,
    category: form.category,
    readMinutes: minutes,
    ...(form.coverRef === null ? {} : { coverImageRef: form.coverRef }),
  }
}

/** State and actions of the care guides screen. */
export function useCareGuides(api: CareGuideApi = useCareGuideApi(), shrink: (file: File) => Promise<File> = compressImage) {
  const guides = ref<CareGuide[]>([])
  const loading = ref(true)
  const tab = ref<StatusTab>('ALL')
  const togglingId = ref<string | null>(null)

  const editorOpen = ref(false)
  const editingId = ref<string | null>(null)
  const form = ref<GuideForm>(emptyForm())
  const coverPreview = ref('')
  const saving = ref(false)
  const uploading = ref(false)

  const aiOpen = ref(false)
  const aiForm = ref<AiDraftRequest>(emptyAiForm())
  const drafting = ref(false)
  const generatingDaily = ref(false)

  const deleting = ref<CareGuide | null>(null)
  const deleteOpen = ref(false)
  const removing = ref(false)

  const shown = computed(() => (tab.value === 'ALL' ? guides.value : guides.value.filter((guide) => guide.status === tab.value)))

  const listLoads = latestRequest()
  async function load(): Promise<void> {
    const isCurrent = listLoads.begin()
    loading.value = true
    try {
      const answer = await api.list()
      if (isCurrent()) guides.value = answer
    } catch (error) {
      if (!isCurrent()) return
      console.error('Load care guides failed:', error)
      SnackbarQueue.error('Không tải được danh sách cẩm nang')
    } finally {
      if (isCurrent()) loading.value = false
    }
  }

  /** The article the editor is opened for: answers asked for another one are dropped. */
  const editorArticle = latestRequest()
  const coverUploads = latestRequest()

  function startNew(): void {
    editorArticle.begin()
    coverUploads.drop()
    uploading.value = false
    editingId.value = null
    form.value = emptyForm()
    coverPreview.value = ''
    editorOpen.value = true
  }

  async function startEdit(id: string): Promise<void> {
    const isCurrent = editorArticle.begin()
    coverUploads.drop()
    uploading.value = false
    let guide: CareGuide
    try {
      guide = await api.get(id)
    } catch (error) {
      if (!isCurrent()) return
      console.error('Open care guide failed:', error)
      SnackbarQueue.error('Không mở được bài viết')
      return
    }
    if (!isCurrent()) return
    // The id and the content are set together, so a save always writes an article's own content.
    editingId.value = id
    form.value = {
      title: guide.title,
      summary: guide.summary ?? '',
      content: guide.content ?? '',
      species: guide.species ?? 'ALL',
      ageStage: guide.ageStage ?? 'ALL',
      category: guide.category ?? 'GENERAL',
      readMinutes: guide.readMinutes === null || guide.readMinutes === undefined ? '' : String(guide.readMinutes),
      coverRef: null,
    }
    coverPreview.value = guide.coverImageUrl ?? ''
    editorOpen.value = true
  }

  async function uploadCover(file: File): Promise<void> {
    // The picture belongs to the article open now; once another is opened it is not applied.
    const sameArticle = editorArticle.current()
    const isLatestUpload = coverUploads.begin()
    const applies = () => sameArticle() && isLatestUpload()
    uploading.value = true
    try {
      const upload = await api.uploadCover(await shrink(file))
      if (!applies()) return
      form.value.coverRef = upload.fileRef
      coverPreview.value = upload.url
    } catch (error) {
      if (!applies()) return
      console.error('Upload care guide cover failed:', error)
      SnackbarQueue.error('Tải ảnh thất bại')
    } finally {
      if (applies()) uploading.value = false
    }
  }

  function removeCover(): void {
    form.value.coverRef = ''
    coverPreview.value = ''
  }

  const minutesError = computed(() => readMinutesError(form.value))

  async function save(): Promise<void> {
    if (isBlankText(form.value.title)) {
      SnackbarQueue.error('Vui lòng nhập tiêu đề')
      return
    }
    if (minutesError.value !== undefined) return
    const body = saveBody(form.value)
    const id = editingId.value
    saving.value = true
    try {
      if (id === null) await api.create(body)
      else await api.update(id, body)
    } catch (error) {
      console.error('Save care guide failed:', error)
      SnackbarQueue.error('Không lưu được bài viết')
      return
    } finally {
      saving.value = false
    }
    SnackbarQueue.success(id === null ? 'Đã tạo bài viết' : 'Đã lưu bài viết')
    editorOpen.value = false
    await load()
  }

  function startAi(): void {
    aiForm.value = emptyAiForm()
    aiOpen.value = true
  }

  async function draftWithAi(): Promise<void> {
    drafting.value = true
    let draft: CareGuide
    try {
      draft = await api.generate({ ...aiForm.value })
    } catch (error) {
      console.error('AI care guide draft failed:', error)
      SnackbarQueue.error('AI chưa tạo được nội dung. Thử lại hoặc viết tay.')
      return
    } finally {
      drafting.value = false
    }
    aiOpen.value = false
    SnackbarQueue.success('AI đã tạo bản nháp — xem lại và chỉnh trước khi xuất bản')
    await load()
    await startEdit(draft.id)
  }

  async function generateDaily(): Promise<void> {
    generatingDaily.value = true
    let title: string
    try {
      title = await api.generateDaily()
    } catch (error) {
      console.error('Generate daily care guide failed:', error)
      SnackbarQueue.error(
        (isApiError(error) && error.status === 422)
          ? 'AI chưa cấu hình hoặc không tìm được nguồn — chưa sinh được bài.'
          : 'Không sinh được bài hôm nay. Thử lại sau.',
      )
      return
    } finally {
      generatingDaily.value = false
    }
    SnackbarQueue.success(`Đã sinh & xuất bản: "${title}"`)
    await load()
  }

  async function togglePublished(guide: CareGuide): Promise<void> {
    if (togglingId.value !== null) return
    const publish = guide.status !== 'PUBLISHED'
    togglingId.value = guide.id
    try {
      await api.setPublished(guide.id, publish)
    } catch (error) {
      console.error('Change care guide status failed:', error)
      SnackbarQueue.error('Không cập nhật được trạng thái')
      return
    } finally {
      togglingId.value = null
    }
    SnackbarQueue.success(publish ? 'Đã xuất bản' : 'Đã gỡ khỏi xuất bản')
    await load()
  }

  function askDelete(guide: CareGuide): void {
    deleting.value = guide
    deleteOpen.value = true
  }

  async function confirmDelete(): Promise<void> {
    const guide = deleting.value
    if (!guide) return
    removing.value = true
    try {
      await api.remove(guide.id)
    } catch (error) {
      console.error('Delete care guide failed:', error)
      SnackbarQueue.error('Không xoá được bài viết')
      return
    } finally {
      removing.value = false
    }
    SnackbarQueue.success('Đã xoá bài viết')
    deleteOpen.value = false
    await load()
  }

  return {
    guides, shown, loading, tab, togglingId, editorOpen, editingId, form, coverPreview, saving, uploading, minutesError,
    aiOpen, aiForm, drafting, generatingDaily, deleting, deleteOpen, removing,
    load, startNew, startEdit, uploadCover, removeCover, save, startAi, draftWithAi, generateDaily, togglePublished,
    askDelete, confirmDelete,
  }
}

export type CareGuidesScreenState = ReturnType<typeof useCareGuides>
