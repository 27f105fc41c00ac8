/** The records of clinic operations: services, inventory items, batches, suppliers and reviews. */
export * from './service'
export * from './inventory'
export * from './review'
