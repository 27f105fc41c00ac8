/** Greatest width of the popup box by `maxWidth`; unknown values get 48 rem. */
const WIDTHS: Record<string, string> = {
  sm: 'max-w-[28rem]',
  md: 'max-w-[32rem]',
  lg: 'max-w-[36rem]',
  xl: 'max-w-[42rem]',
  '2xl': 'max-w-[48rem]',
  '3xl': 'max-w-[56rem]',
  '4xl': 'max-w-[64rem]',
  '5xl': 'max-w-[72rem]',
}

export function popupWidthClass(maxWidth: string | undefined): string {
  return WIDTHS[maxWidth ?? '4xl'] ?? 'max-w-[48rem]'
}
