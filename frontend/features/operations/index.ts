// What other areas use of the operations area: the inventory and the service catalogue.
export { useInventoryRepository, type InventoryRepository } from './api/inventoryRepository'
export { useServiceRepository, type ServiceRepository } from './api/serviceRepository'
// The clinic's service record (schema, labels, price text, which services can be booked).
export * from './services/model/service'
