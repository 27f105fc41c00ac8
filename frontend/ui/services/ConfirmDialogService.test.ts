import { beforeEach, describe, expect, it, vi } from 'vitest'
import { ConfirmDialogService } from './ConfirmDialogService'

function deferred() {
  let resolve!: () => void
  let reject!: (error: Error) => void
  const promise = new Promise<void>((res, rej) => {
    resolve = res
    reject = rej
  })
  return { promise, resolve, reject }
}

const state = () => ConfirmDialogService.state.value

describe('ConfirmDialogService', () => {
  beforeEach(() => ConfirmDialogService.handleCancel())

  it('shows busy while the action runs and closes when it succeeds', async () => {
    const gate = deferred()
    const action = vi.fn(() => gate.promise)
    ConfirmDialogService.confirmAction({ title: 'Xóa', message: 'Xóa "Milo"?', variant: 'danger' }, action)
    expect(state()).toMatchObject({ show: true, loading: false, options: { title: 'Xóa', variant: 'danger' } })

    const running = ConfirmDialogService.handleConfirm()
    expect(state()).toMatchObject({ show: true, loading: true })
    // A second press while busy does not run the action again.
    void ConfirmDialogService.handleConfirm()
    expect(action).toHaveBeenCalledTimes(1)

    gate.resolve()
    await running
    expect(state()).toMatchObject({ show: false, loading: false })
    await ConfirmDialogService.handleConfirm()
    expect(action).toHaveBeenCalledTimes(1)
  })

  it('closes and stops the spinner when the action throws, passing the error on', async () => {
    ConfirmDialogService.confirmAction({ title: 't', message: 'm' }, async () => {
      throw new Error('409 Conflict')
    })
    await expect(ConfirmDialogService.handleConfirm()).rejects.toThrow('409 Conflict')
    expect(state()).toMatchObject({ show: false, loading: false })
  })

  it('drops an earlier action when a new confirmation replaces it', async () => {
    const first = vi.fn()
    const second = vi.fn()
    ConfirmDialogService.confirmAction({ title: 'A', message: 'a' }, first)
    ConfirmDialogService.confirmAction({ title: 'B', message: 'b' }, second)
    expect(state().options.title).toBe('B')
    await ConfirmDialogService.handleConfirm()
    expect(first).not.toHaveBeenCalled()
    expect(second).toHaveBeenCalledOnce()
  })

  it('cancel closes without running the action', async () => {
    const action = vi.fn()
    ConfirmDialogService.confirmAction({ title: 'A', message: 'a' }, action)
    ConfirmDialogService.handleCancel()
    await ConfirmDialogService.handleConfirm()
    expect(action).not.toHaveBeenCalled()
    expect(state().show).toBe(false)
  })
})
