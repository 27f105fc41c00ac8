// What other areas use of the customers area.
export { useCustomerRepository, type CustomerRepository } from './api/customerRepository'
