const SPECIES_LABELS: Readonly<Record<string, string>> = {
  DOG: 'Chó',
  CAT: 'Mèo',
  BIRD: 'Chim',
  RABBIT: 'Thỏ',
  FISH: 'Cá',
  OTHER: 'Khác',
}

export interface SpeciesLabelOptions {
  /** Text for an empty species; "Chưa rõ" unless given (the dashboard uses "Khác"). */
  whenEmpty?: string
}

/** The species label; a value outside the list is shown as typed. */
export function speciesLabel(species: string | null | undefined, options: SpeciesLabelOptions = {}): string {
  if (!species) return options.whenEmpty ?? 'Chưa rõ'
  return Object.hasOwn(SPECIES_LABELS, species) ? (SPECIES_LABELS[species] as string) : species
}

/** "MALE" "Đực", "FEMALE" "Cái", anything else "Chưa rõ". */
export function genderLabel(gender: string | null | undefined): string {
  if (gender === 'MALE') return 'Đực'
  if (gender === 'FEMALE') return 'Cái'
  return 'Chưa rõ'
}
