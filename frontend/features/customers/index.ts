// What other areas use of the customers area: the repository and the customer and pet records.
export { useCustomerRepository, type CustomerRepository } from './api/customerRepository'
export {
  ALLERGY_OPTIONS,
  breedOptions,
  GENDER_OPTIONS,
  genderLabel,
  SPECIES_OPTIONS,
  speciesLabel,
  type SpeciesLabelOptions,
} from './model/petVocabulary'
export * from './model/schema'
