import type { SelectOption } from '@ui'

/**
 * The pet vocabulary of the whole portal: species and gender with their labels, breed suggestions
 * by species and allergy suggestions. Every screen that names a species or a gender takes it from
 * here (other areas through '@features/customers'). Species and breeds are combo boxes in the
 * forms, so a typed value is kept, and shown, as typed.
 */

export const SPECIES_OPTIONS: SelectOption<string>[] = [
  { value: 'DOG', label: 'Chó' },
  { value: 'CAT', label: 'Mèo' },
  { value: 'BIRD', label: 'Chim' },
  { value: 'RABBIT', label: 'Thỏ' },
  { value: 'FISH', label: 'Cá' },
]

export const GENDER_OPTIONS: SelectOption<string>[] = [
  { value: 'MALE', label: 'Đực' },
  { value: 'FEMALE', label: 'Cái' },
  { value: 'UNKNOWN', label: 'Chưa rõ' },
]

/** `label` alone stands for a breed shown and stored alike. */
const same = (label: string): SelectOption<string> => ({ value: label, label })
const stored = (label: string, value: string): SelectOption<string> => ({ value, label })

const BREEDS: Readonly<Record<string, SelectOption<string>[]>> = {
  DOG: [
    same('Poodle'),
    stored('Phốc sóc (Pomeranian)', 'Pomeranian'),
    same('Chihuahua'),
    same('Corgi'),
    same('Golden Retriever'),
    same('Labrador Retriever'),
    same('Husky Sibir'),
    same('Alaskan Malamute'),
    same('Phú Quốc'),
    stored('Becgie Đức (German Shepherd)', 'German Shepherd'),
    same('Bulldog Pháp'),
    same('Bulldog Anh'),
    same('Shiba Inu'),
    same('Border Collie'),
    same('Rottweiler'),
    same('Pug'),
    stored('Chó ta / chó cỏ', 'Chó ta'),
  ],
  CAT: [
    stored('Mèo Anh lông ngắn (British Shorthair)', 'British Shorthair'),
    stored('Mèo Anh lông dài (British Longhair)', 'British Longhair'),
    stored('Mèo ta / Mèo mướp', 'Mèo ta'),
    same('Munchkin'),
    stored('Ba Tư (Persian)', 'Ba Tư'),
    same('Scottish Fold'),
    same('Maine Coon'),
    stored('Xiêm (Siamese)', 'Xiêm'),
    same('Ragdoll'),
    stored('Sphynx (không lông)', 'Sphynx'),
    same('Bengal'),
    same('Abyssinian'),
  ],
  BIRD: [
    stored('Vẹt Yến Phụng (Budgerigar)', 'Vẹt Yến Phụng'),
    stored('Vẹt Xích (Lovebird)', 'Vẹt Xích'),
    stored('Vẹt Mã Lai (Cockatiel)', 'Vẹt Mã Lai'),
    same('Chào Mào'),
    same('Chích Chòe Lửa'),
    stored('Yến Hót (Canary)', 'Yến Hót'),
    same('Vẹt Xám Châu Phi'),
    same('Bồ Câu'),
  ],
  RABBIT: [
    stored('Thỏ Lop (tai cụp)', 'Thỏ Lop'),
    stored('Thỏ Hà Lan (Dutch)', 'Thỏ Hà Lan'),
    same('Thỏ Angora'),
    same('Thỏ New Zealand'),
    same('Thỏ Rex'),
    same('Thỏ ta'),
  ],
  FISH: [
    stored('Cá Betta (Cá Xiêm)', 'Cá Betta'),
    stored('Cá Vàng (Goldfish)', 'Cá Vàng'),
    same('Cá Koi'),
    same('Cá Rồng'),
    same('Cá La Hán'),
    same('Cá Neon'),
    stored('Cá Bảy Màu (Guppy)', 'Cá Bảy Màu'),
  ],
}

/** Breed suggestions of a species, looked up in upper case; a typed or unlisted species has none. */
export function breedOptions(species: string | null | undefined): SelectOption<string>[] {
  const key = (species ?? '').trim().toUpperCase()
  return Object.hasOwn(BREEDS, key) ? (BREEDS[key] as SelectOption<string>[]) : []
}

export const ALLERGY_OPTIONS: SelectOption<string>[] = [
  'Hải sản',
  'Phấn hoa',
  'Bụi',
  'Sữa',
  'Thuốc kháng sinh',
  'Lông vũ',
  'Cỏ',
  'Ve rận',
  'Hóa chất tẩy rửa',
  'Ngũ cốc',
  'Trứng',
  'Đậu nành',
  'Thịt bò',
  'Thịt gà',
].map(same)

/** Every species value the portal names: the offered ones and "OTHER", which the backend and apps use. */
const SPECIES_LABELS: Readonly<Record<string, string>> = {
  ...Object.fromEntries(SPECIES_OPTIONS.map((option) => [option.value, option.label])),
  OTHER: 'Khác',
}

export interface SpeciesLabelOptions {
  /** Text for an empty species. @default "Chưa rõ" (the dashboard uses "Khác") */
  whenEmpty?: string
}

/** The species label; a typed species shows as typed, none as "Chưa rõ" (or `whenEmpty`). */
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
