export * from './service'
export * from './serviceForm'
export * from './serviceFilters'
