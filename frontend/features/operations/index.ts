// What other areas use of the operations area: the repositories and the records they read
// (services, inventory items, batches, suppliers, reviews).
export { useInventoryRepository, type InventoryRepository } from './api/inventoryRepository'
export { useServiceRepository, type ServiceRepository } from './api/serviceRepository'
export * from './model'
