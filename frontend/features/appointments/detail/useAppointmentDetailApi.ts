import { useStaffRepository } from '@features/admin'
import { useCustomerRepository, type Pet } from '@features/customers'
import { useInventoryRepository, useServiceRepository, type InventoryItem, type InventoryUsage, type ProviderService } from '@features/operations'
import { useMedicalRecordRepository, type PetRecordSummary } from '@features/records'
import { useAppointmentRepository } from '../api/appointmentRepository'
import { confirmationBody, type Appointment } from '../model'
import { assignableStaff, type AssignableStaff } from './detailPresentation'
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
    getPetDetails: async (customerId: string, petId: string): Promise<Pet | undefined> =>
      (await customers.getProviderCustomerById(customerId)).pets?.find((pet) => pet.id === petId),
    getPetMedicalRecords: (petId: string): Promise<PetRecordSummary[]> => records.getPetMedicalRecords(petId),
    getServices: (): Promise<ProviderService[]> => services.getProviderServices(),
    listStaff: async (): Promise<AssignableStaff[]> => assignableStaff(await staff.listStaff()),
    getUsages: (appointmentId: string): Promise<InventoryUsage[]> => inventory.getUsagesForAppointment(appointmentId),
    getInventoryItems: (): Promise<InventoryItem[]> => inventory.getItems(),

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
