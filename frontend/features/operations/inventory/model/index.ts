export * from '../../model/inventory'
export * from './display'
export * from './suggestions'
export * from './forms'
