import { describe, expect, it } from 'vitest'
import { deferred } from '@core/testing'
import type { InventoryBatch } from './model'
import { useBatchHistory } from './useBatchHistory'

const batchesOf = (itemId: string) => [{ id: `${itemId}-lot` }] as InventoryBatch[]

describe('batch history', () => {
  it.each<[string, ('first' | 'second')[], [string[], boolean][]]>([
    ['the item asked first answers last', ['second', 'first'], [[['second-lot'], false], [['second-lot'], false]]],
    ['the answers come in the order asked', ['first', 'second'], [[[], true], [['second-lot'], false]]],
  ])('shows only the batches of the item asked for last, loading until they are there (%s)', async (_case, answerOrder, seen) => {
    const held = { first: deferred<InventoryBatch[] | null>(), second: deferred<InventoryBatch[] | null>() }
    const history = useBatchHistory((itemId) => held[itemId as keyof typeof held].promise)
    const shown = [history.show('first'), history.show('second')]
    const states: [string[], boolean][] = []
    for (const itemId of answerOrder) {
      held[itemId].resolve(batchesOf(itemId))
      await shown[itemId === 'first' ? 0 : 1]
      states.push([history.batches.value.map((batch) => batch.id), history.loading.value])
    }
    expect(states).toEqual(seen)
  })

  it('keeps what it shows when a load fails', async () => {
    let answer: InventoryBatch[] | null = batchesOf('item')
    const history = useBatchHistory(async () => answer)
    await history.show('item')
    answer = null
    await history.show('item')
    expect(history.batches.value).toEqual(batchesOf('item'))
    expect(history.loading.value).toBe(false)
  })
})
