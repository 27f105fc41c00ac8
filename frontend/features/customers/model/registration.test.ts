import { describe, expect, it } from 'vitest'
import {
  customerBody,
  emptyPetForm,
  partialFailureMessage,
  petBody,
  validateCustomer,
  validatePet,
  type CustomerForm,
  type PetForm,
} from './registration'

const customer: CustomerForm = { fullName: 'Nguyễn Văn An', phone: '0901 234 567', email: 'an.nguyen@gmail.com' }
const pet: PetForm = { ...emptyPetForm(), name: 'Mít', species: 'DOG', gender: 'FEMALE', dob: new Date(2023, 4, 1), weightKg: '4.5' }

describe('customer registration rules', () => {
  it('accepts a complete customer', () => {
    expect(validateCustomer(customer)).toEqual({})
  })

  it.each<[string, Partial<CustomerForm>, Record<string, string>]>([
    ['a name of spaces', { fullName: '   ' }, { fullName: 'Vui lòng nhập họ tên khách hàng' }],
    ['a name of zero-width characters', { fullName: '\u200b\u200c\u200d\ufeff' }, { fullName: 'Vui lòng nhập họ tên khách hàng' }],
    ['a name of spaces and zero-width spaces', { fullName: ' \u200b \u200b ' }, { fullName: 'Vui lòng nhập họ tên khách hàng' }],
    ['no phone', { phone: ' ' }, { phone: 'Vui lòng nhập số điện thoại' }],
    ['a phone too short', { phone: '0903' }, { phone: 'Số điện thoại không hợp lệ' }],
    ['a phone with dots', { phone: '0903.123.456' }, { phone: 'Số điện thoại không hợp lệ' }],
    ['a phone with letters', { phone: '0903 abc 456' }, { phone: 'Số điện thoại không hợp lệ' }],
    ['no e-mail', { email: '' }, { email: 'Vui lòng nhập email' }],
    ['two dots in a row', { email: 'an..nguyen@gmail.com' }, { email: 'Email không hợp lệ' }],
    ['a leading dot', { email: '.an@gmail.com' }, { email: 'Email không hợp lệ' }],
    ['a one-letter top-level label', { email: 'an@gmail.c' }, { email: 'Email không hợp lệ' }],
    ['a local part ending in a dot', { email: 'an.@gmail.com' }, { email: 'Email không hợp lệ' }],
    ['no domain dot', { email: 'an@localhost' }, { email: 'Email không hợp lệ' }],
    ['everything missing', { fullName: '', phone: '', email: '' }, {
      fullName: 'Vui lòng nhập họ tên khách hàng',
      phone: 'Vui lòng nhập số điện thoại',
      email: 'Vui lòng nhập email',
    }],
  ])('refuses %s', (_name, change, errors) => {
    expect(validateCustomer({ ...customer, ...change })).toEqual(errors)
  })

  it.each([
    ['+84 903-123-456', { phone: '+84 903-123-456' }],
    ['a trimmed phone', { phone: '  0903123456  ' }],
    ["an apostrophe and plus in the e-mail", { email: "o'brien+pets@mail.example.vn" }],
    ['Vietnamese and emoji in the name', { fullName: 'Trần Thị Bé 🐶 <b>' }],
  ])('accepts %s', (_name, change) => {
    expect(validateCustomer({ ...customer, ...change })).toEqual({})
  })

  it('sends the trimmed texts', () => {
    expect(customerBody({ fullName: ' Bé 🐶 ', phone: ' 0903 123 456 ', email: ' be@x.vn ' })).toEqual({
      fullName: 'Bé 🐶',
      phone: '0903 123 456',
      email: 'be@x.vn',
    })
  })
})

describe('pet rules', () => {
  it('accepts a complete pet', () => {
    expect(validatePet(pet)).toEqual({})
  })

  it.each<[string, Partial<PetForm>, Record<string, string>]>([
    ['a name of spaces', { name: ' ' }, { name: 'Vui lòng nhập tên thú cưng' }],
    ['a name of zero-width characters', { name: '\u200d\u200b' }, { name: 'Vui lòng nhập tên thú cưng' }],
    ['no species', { species: '' }, { species: 'Vui lòng chọn loài' }],
    ['no gender', { gender: '' }, { gender: 'Vui lòng chọn giới tính' }],
    ['no birth date', { dob: null }, { dob: 'Vui lòng chọn ngày sinh' }],
    ['no weight', { weightKg: '' }, { weightKg: 'Vui lòng nhập cân nặng hợp lệ' }],
    ['a weight of 0', { weightKg: '0' }, { weightKg: 'Vui lòng nhập cân nặng hợp lệ' }],
    ['a weight of −2', { weightKg: '-2' }, { weightKg: 'Vui lòng nhập cân nặng hợp lệ' }],
    ['a weight that is no number', { weightKg: '4,5kg' }, { weightKg: 'Vui lòng nhập cân nặng hợp lệ' }],
    ['a weight of 1e21', { weightKg: '1e21' }, { weightKg: 'Vui lòng nhập cân nặng hợp lệ' }],
    ['a weight of 1e-7', { weightKg: '1e-7' }, { weightKg: 'Vui lòng nhập cân nặng hợp lệ' }],
    ['a weight of 1 000 000 000 000 000 000 000', { weightKg: '1000000000000000000000' }, { weightKg: 'Cân nặng tối đa 200 kg' }],
    ['a weight of 0.0000001', { weightKg: '0.0000001' }, { weightKg: 'Chỉ nhận tối đa 2 chữ số sau dấu phẩy' }],
    ['an empty pet', emptyPetForm(), {
      name: 'Vui lòng nhập tên thú cưng',
      species: 'Vui lòng chọn loài',
      gender: 'Vui lòng chọn giới tính',
      dob: 'Vui lòng chọn ngày sinh',
      weightKg: 'Vui lòng nhập cân nặng hợp lệ',
    }],
  ])('refuses %s', (_name, change, errors) => {
    expect(validatePet({ ...pet, ...change })).toEqual(errors)
  })

  it('sends the weight as a number, the birth date at local midnight and omits empty optional fields', () => {
    const body = petBody({ ...pet, name: ' Mít ', dob: new Date(2023, 4, 1, 15, 30), breed: '  ' })
    expect(body).toEqual({
      name: 'Mít',
      species: 'DOG',
      gender: 'FEMALE',
      dob: new Date(2023, 4, 1).toISOString(),
      weightKg: 4.5,
      sterilized: false,
    })
  })

  it('joins the allergies and keeps a typed species and breed', () => {
    expect(petBody({ ...pet, species: ' Hamster ', breed: ' Bear ', allergies: ['Bụi', 'Sữa'], sterilized: true })).toMatchObject({
      species: 'Hamster',
      breed: 'Bear',
      allergies: 'Bụi, Sữa',
      sterilized: true,
    })
  })
})

describe('partial registration message', () => {
  it('names the customer and every pet that failed, an unnamed one as such', () => {
    expect(partialFailureMessage('Bé "Na"', ['Mít', ' '])).toBe(
      'Đã tạo khách hàng "Bé "Na"" nhưng lỗi khi thêm thú cưng: Mít, (chưa đặt tên) — vào trang chi tiết khách hàng để thêm lại.',
    )
  })
})
