/**
 * The records of administration: staff members and invitations, and the clinic's profile
 * (described in core, since the main layout shows it on every screen).
 */
export * from './staff'
export { clinicProfileSchema, type ProviderProfile } from '@core'
