// What other areas use of the customers area.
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
