export * from '../../model/service'
export * from './serviceForm'
export * from './serviceFilters'
