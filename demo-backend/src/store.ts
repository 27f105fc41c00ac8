import { createSeedData, type SeedData } from './seed/index.ts'

/** The demo backend's whole state, in memory. `reset` returns it to the seed. */
export class DemoStore {
  data: SeedData

  constructor() {
    this.data = createSeedData()
  }

  reset(): void {
    this.data = createSeedData()
  }
}
