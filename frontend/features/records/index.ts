// What other areas use of the medical records area.
export { useMedicalRecordRepository, type MedicalRecordRepository } from './api/medicalRecordRepository'
