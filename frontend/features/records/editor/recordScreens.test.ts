import { flushPromises, mount, type VueWrapper } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'
import { createMemoryHistory, createRouter, RouterView } from 'vue-router'

const records = {
  getPetMedicalRecords: vi.fn(async () => []),
  getProviderMedicalRecordById: vi.fn(),
  createProviderMedicalRecord: vi.fn(async () => ({ id: 'new-record' })),
  updateProviderMedicalRecord: vi.fn(async () => undefined),
  uploadMedicalRecordAttachment: vi.fn(async () => undefined),
  deleteMedicalRecordAttachment: vi.fn(async () => undefined),
}
const appointment: Record<string, unknown> = {
  id: 'a1',
  status: 'COMPLETED',
  requestedAt: '2025-03-01T09:00:00',
  confirmedAt: null,
  pet: { id: 'p1', name: 'Milu' },
  customer: { id: 'c1', fullName: 'Lan' },
  services: [{ id: 's1', name: 'Khám tổng quát', category: 'CHECKUP' }],
}

vi.mock('../api/medicalRecordRepository', () => ({ useMedicalRecordRepository: () => records }))
vi.mock('@features/customers', async (original) => ({
  ...(await original<object>()),
  useCustomerRepository: () => ({
    getProviderCustomers: async () => ({ items: [], totalElements: 0 }),
    getProviderCustomerById: async () => ({ id: 'c1', fullName: 'Lan', phone: '0901', pets: [{ id: 'p1', name: 'Milu', species: 'DOG' }] }),
  }),
}))
vi.mock('@features/appointments', async (original) => ({
  ...(await original<object>()),
  useAppointmentRepository: () => ({
    getAppointmentDetails: async () => appointment,
    getAppointments: async () => ({ items: [appointment], totalElements: 1 }),
  }),
}))
vi.mock('@features/operations', async (original) => ({
  ...(await original<object>()),
  useInventoryRepository: () => ({ getItems: async () => [] }),
}))
vi.mock('@core', async (original) => ({
  ...(await original<object>()),
  useAuthStore: () => ({ user: { id: 'u1', providers: [{ providerId: 'p-clinic', staffRole: 'VET' }] }, currentProviderId: 'p-clinic' }),
}))

const { default: RecordCreateScreen } = await import('./RecordCreateScreen.vue')
const { default: RecordEditScreen } = await import('./RecordEditScreen.vue')

/**
 * Enter in a field, then what a browser does when the key is not taken: implicit submission,
 * which clicks the form's default (first submit) button.
 */
function pressEnter(field: HTMLInputElement): void {
  const event = new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true })
  field.dispatchEvent(event)
  if (event.defaultPrevented || !field.form) return
  const defaultButton = [...field.form.elements].find(
    (element) => (element instanceof HTMLButtonElement || element instanceof HTMLInputElement) && element.type === 'submit',
  )
  if (defaultButton instanceof HTMLElement) defaultButton.click()
  else field.form.requestSubmit()
}

const ONE_LINE = 'input:not([type="file"]):not([type="checkbox"]):not([type="radio"]):not([type="hidden"])'

async function shown(path: string, screen: ReturnType<typeof defineComponent>, props: Record<string, unknown>): Promise<VueWrapper> {
  const router = createRouter({
    history: createMemoryHistory(),
    routes: [
      { path, component: screen, props },
      { path: '/:rest(.*)*', component: { render: () => null } },
    ],
  })
  await router.push(path)
  const wrapper = mount(defineComponent({ render: () => h(RouterView) }), { global: { plugins: [router] }, attachTo: document.body })
  await flushPromises()
  return wrapper
}

async function fill(wrapper: VueWrapper, selector: string, value: string): Promise<void> {
  await wrapper.get(selector).setValue(value)
}

async function clickButton(wrapper: VueWrapper, text: string): Promise<void> {
  const button = wrapper.findAll('button').find((candidate) => candidate.text().trim() === text)
  if (!button) throw new Error(`No button "${text}"`)
  await button.trigger('click')
}

/** Presses Enter in every one-line field of the screen and returns their labels. */
async function enterInEveryField(wrapper: VueWrapper): Promise<string[]> {
  const fields = wrapper.findAll<HTMLInputElement>(ONE_LINE)
  const labels: string[] = []
  for (const field of fields) {
    field.element.focus()
    pressEnter(field.element)
    await flushPromises()
    labels.push(field.element.labels?.[0]?.textContent?.trim() ?? field.element.name)
  }
  return labels
}

beforeEach(() => {
  appointment.services = [{ id: 's1', name: 'Khám tổng quát', category: 'CHECKUP' }]
  setActivePinia(createPinia())
  for (const call of Object.values(records)) call.mockClear()
})

afterEach(() => {
  document.body.innerHTML = ''
  sessionStorage.clear()
})

describe('Enter in a one-line field of the record editors', () => {
  it('saves nothing on the creation screen; the save button still saves', async () => {
    const wrapper = await shown('/records/new', RecordCreateScreen, { query: { customerId: 'c1', petId: 'p1', appointmentId: 'a1' } })
    await fill(wrapper, 'input[name="record-title"]', 'Viêm da')
    for (const name of ['subjective', 'objective', 'assessment', 'plan']) await fill(wrapper, `textarea[name="record-${name}"]`, `Ghi chú ${name}`)
    await clickButton(wrapper, 'Thêm thuốc')
    await clickButton(wrapper, 'Thêm đồ')
    await fill(wrapper, '[data-testid="medicine-card"] input', 'Amox')

    const labels = await enterInEveryField(wrapper)
    expect(records.createProviderMedicalRecord).not.toHaveBeenCalled()
    expect(labels).toEqual(expect.arrayContaining(['Chẩn đoán / Tiêu đề', 'Cân nặng (kg)', 'Liều dùng', 'Số lượng']))

    await clickButton(wrapper, 'Lưu bệnh án')
    await flushPromises()
    expect(records.createProviderMedicalRecord).toHaveBeenCalledTimes(1)
    wrapper.unmount()
  })

  it('saves nothing on the editing screen, the reason field included; the save button still saves', async () => {
    records.getProviderMedicalRecordById.mockResolvedValueOnce({
      id: 'r1',
      providerId: 'p-clinic',
      petId: 'p1',
      recordType: 'CHECKUP',
      title: 'Viêm da',
      visitDate: '2025-03-01T09:00:00',
      visits: [
        {
          id: 'v1',
          title: 'Viêm da',
          visitDate: '2025-03-01T09:00:00',
          appointmentId: 'a1',
          subjective: 'S',
          objective: 'O',
          assessment: 'A',
          plan: 'P',
          careInstructions: '',
          medications: [{ id: 'm1', name: 'Amoxicillin', dosage: '1 viên', timesOfDay: ['08:00'], quantity: 1 }],
          supplies: [{ id: 's1', itemName: 'Pate', category: 'FOOD', quantity: 1 }],
          attachments: [],
        },
      ],
    })
    const wrapper = await shown('/records/r1/edit', RecordEditScreen, { recordId: 'r1' })
    const dosage = wrapper.findAll<HTMLInputElement>('[data-testid="medicine-card"] input').find((field) => field.element.value === '1 viên')
    await dosage?.setValue('2 vi')
    await fill(wrapper, 'input[name="record-reason"]', 'Kê nhầm')

    const labels = await enterInEveryField(wrapper)
    expect(records.updateProviderMedicalRecord).not.toHaveBeenCalled()
    expect(labels).toEqual(expect.arrayContaining(['Liều dùng', 'Số lượng', 'Lý do thay đổi']))

    await clickButton(wrapper, 'Lưu thay đổi')
    await flushPromises()
    expect(records.updateProviderMedicalRecord).toHaveBeenCalledTimes(1)
    wrapper.unmount()
  })
})

describe('a record started from an appointment', () => {
  const typeField = (wrapper: VueWrapper) => wrapper.get('[data-testid="record-type"] button')

  it('keeps the record type its service gives locked', async () => {
    const wrapper = await shown('/records/new', RecordCreateScreen, { query: { customerId: 'c1', petId: 'p1', appointmentId: 'a1' } })
    expect(typeField(wrapper).attributes('disabled')).toBeDefined()
    expect(typeField(wrapper).text()).toBe('Khám bệnh')
    wrapper.unmount()
  })

  it.each([
    ['a transport service', [{ id: 's9', name: 'Đưa đón', category: 'TRANSPORT' }]],
    ['no service', []],
  ])('with %s lets the user choose the record type, and saves with it', async (_case, services) => {
    appointment.services = services
    const wrapper = await shown('/records/new', RecordCreateScreen, { query: { customerId: 'c1', petId: 'p1', appointmentId: 'a1' } })
    expect(wrapper.get('[data-testid="record-customer"] button').attributes('disabled')).toBeDefined()
    expect(typeField(wrapper).attributes('disabled')).toBeUndefined()
    await typeField(wrapper).trigger('click')
    const option = [...document.querySelectorAll<HTMLElement>('[role="option"]')].find((row) => row.textContent?.trim() === 'Khám tại nhà')
    option?.click()
    await flushPromises()
    await fill(wrapper, 'input[name="record-title"]', 'Khám tại nhà')
    for (const name of ['subjective', 'objective', 'assessment', 'plan']) await fill(wrapper, `textarea[name="record-${name}"]`, name)
    await clickButton(wrapper, 'Lưu bệnh án')
    await flushPromises()
    expect(records.createProviderMedicalRecord).toHaveBeenCalledWith(expect.objectContaining({ type: 'HOME_VISIT', appointmentId: 'a1' }))
    wrapper.unmount()
  })
})
