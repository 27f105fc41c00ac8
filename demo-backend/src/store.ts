import { createSeedData, type SeedData } from './seed/index.ts'

/** The demo backend's whole state, in memory. `reset` returns it to the seed. */
export class DemoStore {
  data: SeedData

  /** @param now the clock of the backend (epoch milliseconds); tests may pin it. */
  constructor(readonly now: () => number = Date.now) {
    this.data = createSeedData(new Date(this.now()))
  }

  reset(): void {
    this.data = createSeedData(new Date(this.now()))
  }
}
