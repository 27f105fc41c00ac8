import { useApi } from '@core/app/installApi'
import { confirmationBody, parseAppointment, type Appointment } from '../model'
import {
  readInventoryItems,
  readInventoryUsages,
  readMedicalRecords,
  readPetOfCustomer,
  readStaffMembers,
  type InventoryItem,
  type InventoryUsage,
  type MedicalRecordSummary,
  type PetDetails,
  type StaffMember,
} from './detailRecords'
import type { UsedItem } from './usedItems'

/** The backend calls of the appointment detail screen, each answer read into the screen's types. */
export function useAppointmentDetailApi() {
  const api = useApi()
  const { appointment } = api
  return {
    getAppointment: async (id: string): Promise<Appointment> => parseAppointment(await appointment.getAppointmentDetails(id)),
    getPetDetails: async (customerId: string, petId: string): Promise<PetDetails | undefined> =>
      readPetOfCustomer(await api.provider.getProviderCustomerById(customerId), petId),
    getPetMedicalRecords: async (petId: string): Promise<MedicalRecordSummary[]> =>
      readMedicalRecords(await api.provider.getPetMedicalRecords(petId)),
    getServices: (): Promise<unknown[]> => api.provider.getProviderServices(),
    listStaff: async (): Promise<StaffMember[]> => readStaffMembers(await api.staff.listStaff()),
    getUsages: async (appointmentId: string): Promise<InventoryUsage[]> =>
      readInventoryUsages(await api.inventory.getUsagesForAppointment(appointmentId)),
    getInventoryItems: async (): Promise<InventoryItem[]> => readInventoryItems(await api.inventory.getItems()),

    assignStaff: async (id: string, staffUserId: string | null): Promise<Appointment> =>
      parseAppointment(await appointment.assignStaff(id, staffUserId)),
    confirm: async (record: Appointment): Promise<void> => {
      await appointment.confirmAppointment(record.id, confirmationBody(record))
    },
    decline: async (id: string, reason: string): Promise<void> => {
      await appointment.declineAppointment(id, { reason })
    },
    cancel: async (id: string, reason: string): Promise<void> => {
      await appointment.cancelAppointment(id, { reason })
    },
    markNoShow: async (id: string): Promise<void> => {
      await appointment.markNoShow(id)
    },
    complete: async (id: string, items: UsedItem[]): Promise<void> => {
      await appointment.completeAppointment(id, { items })
    },
  }
}

export type AppointmentDetailApi = ReturnType<typeof useAppointmentDetailApi>
