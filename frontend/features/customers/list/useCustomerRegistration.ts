import { failureText } from '@core'
import { ref } from 'vue'
import { SnackbarQueue } from '@ui'
import { useCustomerRepository } from '../api/customerRepository'
import {
  customerBody,
  emptyCustomerForm,
  emptyPetForm,
  hasErrors,
  partialFailureMessage,
  petBody,
  validateCustomer,
  validatePet,
  type Customer,
  type CustomerErrors,
  type CustomerField,
  type CustomerForm,
  type PetErrors,
  type PetForm,
} from '../model'

/** One pet of the registration form with its own key and errors. */
export interface PetBlock {
  key: number
  form: PetForm
  errors: PetErrors
}

const CREATE_FAILED = 'Không thể thêm khách hàng'
const CREATED = 'Thêm khách hàng thành công'


/**
 * The walk-in registration: the owner's fields, one block per pet, validation of everything at
 * once, then the customer and its pets one after the other. A pet that fails does not stop the
 * others; the customer stays and its profile is where failed pets are added again.
 */
export function useCustomerRegistration() {
  const repository = useCustomerRepository()
  const form = ref<CustomerForm>(emptyCustomerForm())
  const errors = ref<CustomerErrors>({})
  const pets = ref<PetBlock[]>([])
  const busy = ref(false)
  let nextKey = 0

  const newBlock = (): PetBlock => ({ key: nextKey++, form: emptyPetForm(), errors: {} })

  function reset(): void {
    form.value = emptyCustomerForm()
    errors.value = {}
    pets.value = [newBlock()]
    busy.value = false
  }

  function setField(field: CustomerField, value: string): void {
    form.value[field] = value
    if (errors.value[field] !== undefined) {
      const { [field]: _cleared, ...rest } = errors.value
      errors.value = rest
    }
  }

  function addPet(): void {
    pets.value.push(newBlock())
  }

  /** The only block stays. */
  function removePet(key: number): void {
    if (pets.value.length <= 1) return
    pets.value = pets.value.filter((block) => block.key !== key)
  }

  function validate(): boolean {
    errors.value = validateCustomer(form.value)
    let valid = !hasErrors(errors.value)
    for (const block of pets.value) {
      block.errors = validatePet(block.form)
      if (hasErrors(block.errors)) valid = false
    }
    return valid
  }

  /** Saves when valid; resolves with the new customer, or undefined when nothing was created. */
  async function submit(): Promise<Customer | undefined> {
    if (busy.value || !validate()) return undefined
    busy.value = true
    try {
      let customer: Customer
      try {
        customer = await repository.createUnclaimedCustomer(customerBody(form.value))
      } catch (error) {
        console.error('Create customer failed:', error)
        SnackbarQueue.error(failureText(error, CREATE_FAILED))
        return undefined
      }
      const failed: string[] = []
      for (const block of pets.value) {
        try {
          await repository.addPetToUnclaimedCustomer(customer.id, petBody(block.form))
        } catch (error) {
          console.error('Add pet failed:', error)
          failed.push(block.form.name)
        }
      }
      if (failed.length > 0) SnackbarQueue.error(partialFailureMessage(customer.fullName ?? '', failed))
      else SnackbarQueue.success(CREATED)
      return customer
    } finally {
      busy.value = false
    }
  }

  reset()
  return { form, errors, pets, busy, reset, setField, addPet, removePet, submit }
}

export type CustomerRegistration = ReturnType<typeof useCustomerRegistration>
