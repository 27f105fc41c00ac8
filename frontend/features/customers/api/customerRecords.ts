/** What the customer screens send: a walk-in registration and a new pet. */
export interface NewCustomerBody {
  fullName: string
  phone: string
  email: string
}

export interface NewPetBody {
  name: string
  species: string
  gender: string
  /** ISO 8601 instant. */
  dob: string
  weightKg: number
  breed?: string
  /** The allergies joined with ", ". */
  allergies?: string
  sterilized: boolean
}
