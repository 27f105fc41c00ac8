import { petWithOwner } from '../customers/lookup.ts'
import type { SeedData } from '../seed/index.ts'
import type { StoredMedication, StoredRecordAttachment, StoredRecordEntry, StoredSupply } from './model.ts'

/** Links files kept on this backend ("/files/...") with the origin browsers reach it under. */
export type LinkFile = (fileUrl: string) => string

export function fileLinker(publicBaseUrl: string): LinkFile {
  return (fileUrl) => (fileUrl.startsWith('/') ? `${publicBaseUrl}${fileUrl}` : fileUrl)
}

/** The visits of a record, oldest first; a record written before visits existed lists none. */
export function visitsOf(data: SeedData, head: StoredRecordEntry): StoredRecordEntry[] {
  if (head.withoutVisits) return []
  return data.medicalRecords
    .filter((entry) => entry.id === head.id || entry.headId === head.id)
    .sort((a, b) => Date.parse(a.visitDate) - Date.parse(b.visitDate) || a.createdAt.localeCompare(b.createdAt))
}

function attachmentView(attachment: StoredRecordAttachment, link: LinkFile) {
  return { id: attachment.id, fileUrl: link(attachment.fileUrl), fileType: 'image', contentType: attachment.contentType }
}

const medicationView = (line: StoredMedication) => ({ ...line, timesOfDay: [...line.timesOfDay] })
const supplyView = (line: StoredSupply) => ({ ...line })

function notes(entry: StoredRecordEntry) {
  return {
    subjective: entry.subjective,
    objective: entry.objective,
    assessment: entry.assessment,
    plan: entry.plan,
    careInstructions: entry.careInstructions,
  }
}

export function visitView(entry: StoredRecordEntry, link: LinkFile) {
  return {
    id: entry.id,
    visitDate: entry.visitDate,
    title: entry.title,
    appointmentId: entry.appointmentId,
    weightKg: entry.weightKg,
    ...notes(entry),
    medications: entry.medications.map(medicationView),
    supplies: entry.supplies.map(supplyView),
    attachments: entry.attachments.map((attachment) => attachmentView(attachment, link)),
  }
}

/** What lists show of a record: who, when, what and which clinic. */
export function recordListItem(data: SeedData, head: StoredRecordEntry) {
  const owner = petWithOwner(data, head.petId)
  const provider = data.providers.find((candidate) => candidate.id === head.providerId)
  return {
    id: head.id,
    visitDate: head.visitDate,
    title: head.title,
    recordType: head.recordType,
    petId: head.petId,
    petName: owner?.pet.name ?? null,
    petSpecies: owner?.pet.species ?? null,
    customerId: owner?.customer.id ?? null,
    customerName: owner?.customer.fullName ?? null,
    customerPhone: owner?.customer.phone ?? null,
    vetName: head.vetName,
    providerId: head.providerId,
    providerName: provider?.name ?? null,
  }
}

/** The whole record: its own fields, every photo of all visits, and the visits oldest first. */
export function recordView(data: SeedData, head: StoredRecordEntry, link: LinkFile) {
  const visits = visitsOf(data, head)
  const photos = head.withoutVisits ? head.attachments : visits.flatMap((visit) => visit.attachments)
  return {
    ...recordListItem(data, head),
    appointmentId: head.appointmentId,
    ...notes(head),
    attachments: photos.map((attachment) => attachmentView(attachment, link)),
    visits: visits.map((visit) => visitView(visit, link)),
    createdAt: head.createdAt,
  }
}

/**
 * A visit attached to an existing record, as the create call answers it: the
 * visit's own id (its photos are uploaded to it) and its record's id.
 */
export function attachedVisitView(data: SeedData, head: StoredRecordEntry, entry: StoredRecordEntry, link: LinkFile) {
  return {
    ...recordListItem(data, head),
    ...visitView(entry, link),
    recordId: head.id,
    visits: [],
  }
}

/** A pet's record as the link-to-record choice and the appointment screen list it. */
export function recordSummary(data: SeedData, head: StoredRecordEntry) {
  return {
    id: head.id,
    title: head.title,
    visitDate: head.visitDate,
    recordType: head.recordType,
    vetName: head.vetName,
    providerId: head.providerId,
    linkedVisitCount: data.medicalRecords.filter((entry) => entry.headId === head.id).length,
  }
}
