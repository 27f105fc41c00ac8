import { useStaffRepository } from '@features/admin'
import { useCustomerRepository } from '@features/customers'
import { useInventoryRepository, useServiceRepository } from '@features/operations'
import { useMedicalRecordRepository } from '@features/records'
import { useAppointmentRepository } from '../api/appointmentRepository'
import { confirmationBody, type Appointment } from '../model'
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
  const appointment = useAppointmentRepository()
  const customers = useCustomerRepository()
  const records = useMedicalRecordRepository()
  const services = useServiceRepository()
  const staff = useStaffRepository()
  const inventory = useInventoryRepository()
  return {
    getAppointment: (id: string): Promise<Appointment> => appointment.getAppointmentDetails(id),
    getPetDetails: async (customerId: string, petId: string): Promise<PetDetails | undefined> =>
      readPetOfCustomer(await customers.getProviderCustomerById(customerId), petId),
    getPetMedicalRecords: async (petId: string): Promise<MedicalRecordSummary[]> =>
      readMedicalRecords(await records.getPetMedicalRecords(petId)),
    getServices: (): Promise<unknown[]> => services.getProviderServices(),
    listStaff: async (): Promise<StaffMember[]> => readStaffMembers(await staff.listStaff()),
    getUsages: async (appointmentId: string): Promise<InventoryUsage[]> =>
      readInventoryUsages(await inventory.getUsagesForAppointment(appointmentId)),
    getInventoryItems: async (): Promise<InventoryItem[]> => readInventoryItems(await inventory.getItems()),

    assignStaff: (id: string, staffUserId: string | null): Promise<Appointment | undefined> => appointment.assignStaff(id, staffUserId),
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
