/** Shared looks of the form controls. */
export const LABEL_CLASS = 'mb-1 block text-sm font-semibold text-slate-700'
export const ERROR_CLASS = 'mt-1 text-xs text-rose-600'
/** A note under a field that is not an error, such as a paste that was cut to the field's limit. */
export const NOTICE_CLASS = 'mt-1 text-xs text-amber-800'

export function fieldFrameClass(options: { size?: 'sm' | 'md'; error?: boolean; disabled?: boolean }): string[] {
  return [
    'w-full rounded-lg border bg-white text-slate-800 outline-none transition-colors',
    'focus-visible:ring-2 focus-visible:ring-brand-200',
    options.size === 'sm' ? 'h-8 px-2.5 text-xs' : 'h-10 px-3 text-sm',
    options.error ? 'border-rose-400 focus-visible:border-rose-500' : 'border-slate-300 focus-visible:border-brand-500',
    options.disabled ? 'cursor-not-allowed bg-slate-100 text-slate-400 opacity-70' : '',
  ]
}

/** Frame of the option panel of `AppDropdown` and `AppComboBox`, and its search box. */
export const OPTION_PANEL_CLASS = 'z-[1300] flex max-h-[var(--panel-max-height)] flex-col overflow-hidden rounded-lg border border-slate-200 bg-white shadow-lg'
export const PANEL_SEARCH_CLASS = 'h-8 w-full rounded-md border border-slate-200 px-2 text-sm outline-none focus:border-brand-500'
