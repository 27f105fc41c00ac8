import { beforeEach, describe, expect, it } from 'vitest'
import { ImageViewerService } from './ImageViewerService'

const state = () => ImageViewerService.state.value
const three = ['a.jpg', 'b.jpg', 'c.jpg']

describe('ImageViewerService', () => {
  beforeEach(() => {
    ImageViewerService.close()
    ImageViewerService.state.value = { show: false, images: [], index: 0 }
  })

  it.each([
    [7, 2],
    [-3, 0],
    [1, 1],
    [Number.NaN, 0],
  ])('opening at index %f on three pictures shows index %i', (index, shown) => {
    ImageViewerService.openImageViewer(three, index)
    expect(state()).toMatchObject({ show: true, index: shown })
  })

  it('wraps around at both ends', () => {
    ImageViewerService.openImageViewer(three, 2)
    ImageViewerService.next()
    expect(state().index).toBe(0)
    ImageViewerService.prev()
    expect(state().index).toBe(2)
  })

  it('does nothing for an empty list and never moves with a single picture', () => {
    ImageViewerService.openImageViewer([])
    ImageViewerService.openImageViewer(undefined)
    expect(state().show).toBe(false)
    ImageViewerService.openImageViewer(['only.jpg'])
    ImageViewerService.next()
    ImageViewerService.prev()
    expect(state().index).toBe(0)
  })

  it('ignores goTo outside the list and closes keeping nothing open', () => {
    ImageViewerService.openImageViewer(three)
    ImageViewerService.goTo(5)
    ImageViewerService.goTo(-1)
    expect(state().index).toBe(0)
    ImageViewerService.goTo(2)
    expect(state().index).toBe(2)
    ImageViewerService.close()
    expect(state().show).toBe(false)
  })
})
