export * from './inventory'
export * from './display'
export * from './suggestions'
export * from './forms'
