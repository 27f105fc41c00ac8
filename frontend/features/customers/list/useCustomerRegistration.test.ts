import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { SnackbarQueue } from '@ui'

const repository = { createUnclaimedCustomer: vi.fn(), addPetToUnclaimedCustomer: vi.fn() }
vi.mock('../api/customerRepository', () => ({ useCustomerRepository: () => repository }))

const { useCustomerRegistration } = await import('./useCustomerRegistration')

function filled() {
  const registration = useCustomerRegistration()
  registration.setField('fullName', ' Trần Thị Bé 🐶 ')
  registration.setField('phone', '0903 123 456')
  registration.setField('email', 'be.tran@gmail.com')
  registration.addPet()
  registration.pets.value.forEach((block, index) => {
    Object.assign(block.form, { name: ['Mít', 'Na'][index], species: 'DOG', gender: 'MALE', dob: new Date(2024, 0, 2), weightKg: '3' })
  })
  return registration
}

describe('walk-in registration', () => {
  let success: ReturnType<typeof vi.spyOn>
  let failure: ReturnType<typeof vi.spyOn>
  beforeEach(() => {
    vi.clearAllMocks()
    success = vi.spyOn(SnackbarQueue, 'success').mockImplementation(() => 0)
    failure = vi.spyOn(SnackbarQueue, 'error').mockImplementation(() => 0)
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    repository.createUnclaimedCustomer.mockResolvedValue({ id: 'c9', fullName: 'Trần Thị Bé 🐶' })
    repository.addPetToUnclaimedCustomer.mockResolvedValue({ id: 'p' })
  })
  afterEach(() => vi.restoreAllMocks())

  it('starts with one pet block that cannot be removed', () => {
    const registration = useCustomerRegistration()
    registration.removePet(registration.pets.value[0]!.key)
    expect(registration.pets.value).toHaveLength(1)
    registration.addPet()
    registration.removePet(registration.pets.value[0]!.key)
    expect(registration.pets.value).toHaveLength(1)
  })

  it('sends nothing while any field is wrong, and marks every wrong field', async () => {
    const registration = filled()
    registration.setField('email', 'be..tran@gmail.com')
    registration.pets.value[1]!.form.weightKg = '0'
    await expect(registration.submit()).resolves.toBeUndefined()
    expect(repository.createUnclaimedCustomer).not.toHaveBeenCalled()
    expect(registration.errors.value).toEqual({ email: 'Email không hợp lệ' })
    expect(registration.pets.value[1]!.errors).toEqual({ weightKg: 'Vui lòng nhập cân nặng hợp lệ' })
    registration.setField('email', 'be.tran@gmail.com')
    expect(registration.errors.value).toEqual({})
    expect(registration.pets.value[1]!.errors).toEqual({ weightKg: 'Vui lòng nhập cân nặng hợp lệ' })
  })

  it('creates the customer, then each pet in order', async () => {
    const registration = filled()
    await expect(registration.submit()).resolves.toMatchObject({ id: 'c9' })
    expect(repository.createUnclaimedCustomer).toHaveBeenCalledWith({ fullName: 'Trần Thị Bé 🐶', phone: '0903 123 456', email: 'be.tran@gmail.com' })
    expect(repository.addPetToUnclaimedCustomer.mock.calls.map(([id, body]) => [id, body.name])).toEqual([['c9', 'Mít'], ['c9', 'Na']])
    expect(success).toHaveBeenCalledWith('Thêm khách hàng thành công')
  })

  it('goes on after a failed pet and names it', async () => {
    repository.addPetToUnclaimedCustomer.mockResolvedValueOnce({ id: 'p1' }).mockRejectedValueOnce(new Error('500'))
    const registration = filled()
    await expect(registration.submit()).resolves.toMatchObject({ id: 'c9' })
    expect(failure).toHaveBeenCalledWith(
      'Đã tạo khách hàng "Trần Thị Bé 🐶" nhưng lỗi khi thêm thú cưng: Na — vào trang chi tiết khách hàng để thêm lại.',
    )
  })

  it('keeps every field and sends no pet when the customer is refused', async () => {
    repository.createUnclaimedCustomer.mockRejectedValueOnce(new Error('Email đã thuộc về một khách hàng khác'))
    const registration = filled()
    await expect(registration.submit()).resolves.toBeUndefined()
    expect(failure).toHaveBeenCalledWith('Email đã thuộc về một khách hàng khác')
    expect(repository.addPetToUnclaimedCustomer).not.toHaveBeenCalled()
    expect(registration.form.value.fullName).toBe(' Trần Thị Bé 🐶 ')
    expect(registration.pets.value).toHaveLength(2)
    expect(registration.busy.value).toBe(false)
  })
})
