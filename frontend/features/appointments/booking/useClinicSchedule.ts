import { shallowRef, type Ref } from 'vue'
import { useClinicProfileRepository } from '@core'
import { readWeekSchedule, type DaySchedule } from '../model'

/**
 * The clinic's week, loaded once for the popup that asks. A failure is only logged and leaves
 * the week empty, so every future time is accepted (the backend still checks).
 */
export function useClinicSchedule(): Ref<DaySchedule[]> {
  const schedule = shallowRef<DaySchedule[]>([])
  const repository = useClinicProfileRepository()
  repository
    .getProviderProfile()
    .then((profile) => {
      schedule.value = readWeekSchedule(profile.workingHoursSchedule)
    })
    .catch((error: unknown) => {
      console.error('Failed to load provider profile:', error)
    })
  return schedule
}
