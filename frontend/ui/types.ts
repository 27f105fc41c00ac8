/** Property types of the shared controls. */
import type { Placement } from '@floating-ui/vue'
import type { DateRangeValue } from './utils/dateRange'
import type { OptionValue, SelectOption } from './utils/comboOptions'
import type { ConfirmVariant } from './services/ConfirmDialogService'

export type { DateRangeValue } from './utils/dateRange'
export type { OptionValue, SelectOption } from './utils/comboOptions'

export type ControlSize = 'sm' | 'md'
export type ButtonVariant = 'primary' | 'secondary' | 'danger' | 'ghost'
export type ButtonSize = 'sm' | 'md' | 'lg'
export type ButtonType = 'button' | 'submit' | 'reset'
export type TooltipPosition = 'top' | 'bottom' | 'left' | 'right'

export interface AppInputProps {
  name?: string
  label?: string
  type?: string
  placeholder?: string
  disabled?: boolean
  standalone?: boolean
  size?: ControlSize
  errorMessage?: string
  format?: 'currency'
  /** Most characters the field takes (the backend's limit); a longer paste is cut and the field says so. */
  maxlength?: number
}

export interface AppTextareaProps {
  name?: string
  label?: string
  placeholder?: string
  disabled?: boolean
  rows?: number
  errorMessage?: string
  /** Most characters the field takes (the backend's limit); a longer paste is cut and the field says so. */
  maxlength?: number
}

export interface AppDropdownProps {
  options: SelectOption[]
  placeholder?: string
  label?: string
  size?: ControlSize
  disabled?: boolean
  searchable?: boolean
  multiple?: boolean
  errorMessage?: string
}

export type AppDropdownValue = OptionValue | OptionValue[] | null | undefined

export interface AppComboBoxProps {
  options: SelectOption<string>[]
  placeholder?: string
  label?: string
  size?: ControlSize
  disabled?: boolean
  multiple?: boolean
  errorMessage?: string
  /** Most characters a typed entry may have (the backend's limit). */
  maxlength?: number
}

export type AppComboBoxValue = string | string[] | null | undefined

export interface AppSwitchProps {
  name?: string
  label?: string
  description?: string
  disabled?: boolean
  standalone?: boolean
  errorMessage?: string
}

export interface AppDatepickerProps {
  mode?: 'single' | 'range'
  label?: string
  disabled?: boolean
  minDate?: Date | null
  errorMessage?: string
}

export type AppDatepickerValue = Date | DateRangeValue | null | undefined

export interface AppDateRangePickerProps {
  label?: string
  minDate?: Date | null
  errorMessage?: string
}

export interface AppTimepickerProps {
  name?: string
  label?: string
  placeholder?: string
  disabled?: boolean
  standalone?: boolean
  errorMessage?: string
}

export interface AppButtonProps {
  type?: ButtonType
  variant?: ButtonVariant
  size?: ButtonSize
  disabled?: boolean
  loading?: boolean
  iconOnly?: boolean
}

export interface AppIconButtonProps {
  icon: string
  tooltip?: string
  variant?: ButtonVariant
  size?: ButtonSize
  disabled?: boolean
  loading?: boolean
  type?: ButtonType
  tooltipPosition?: TooltipPosition
}

export interface AppTooltipProps {
  text?: string
  position?: TooltipPosition
}

export type BadgeVariant = 'primary' | 'secondary' | 'success' | 'warning' | 'danger' | 'info' | 'custom'

export interface AppBadgeProps {
  variant?: BadgeVariant
  size?: 'sm' | 'md'
}

export interface AppAvatarProps {
  src?: string | null
  name?: string | null
  size?: number
  radius?: 'full' | 'lg' | 'xl' | '2xl'
  bordered?: boolean
  textSize?: string
  textColor?: string
  bgColor?: string
  borderColor?: string
  fallbackChar?: string
}

export type CardIconColor = 'brand' | 'warning' | 'danger' | 'success' | 'info'

export interface AppCardProps {
  title?: string
  /**
   * Level of the title's heading, one below the heading the card sits under: 2 for a card right
   * under the page's heading, 3 inside a section with its own heading. @default 2
   */
  headingLevel?: 2 | 3 | 4
  subtitle?: string
  hoverable?: boolean
  noPadding?: boolean
  iconColor?: CardIconColor
  stat?: boolean
  label?: string
  value?: string | number
  trend?: string
  trendDirection?: 'up' | 'down'
  trendLabel?: string
}

export interface AppBackButtonProps {
  to: string | Record<string, unknown>
  label?: string
}

export type PopupWidth = 'sm' | 'md' | 'lg' | 'xl' | '2xl' | '3xl' | '4xl' | '5xl'

/** Properties of `AppMenu`, a trigger with a floating panel of entries. */
export interface AppMenuProps {
  /** Preferred side and alignment of the panel. */
  placement?: Placement
  /** 'trigger' makes the panel as wide as the trigger; otherwise the panel sizes itself. */
  width?: 'trigger'
  /** Distance between trigger and panel in px. */
  gap?: number
  /** Element of the panel: a `ul` for a list of choices. */
  panelTag?: 'div' | 'ul'
  /** ARIA role of the panel ('menu', 'listbox'). */
  panelRole?: string
  panelClass?: string
  /**
   * A transparent full-window layer under the open panel takes the click outside it,
   * so that click only closes the menu; without it the click also reaches what lies below.
   */
  outsideLayer?: boolean
  /** Direction the panel slides in from while it fades in. */
  enterFrom?: 'above' | 'below'
}

export interface AppPopupProps {
  title?: string
  maxWidth?: PopupWidth | string
  confirmText?: string
  cancelText?: string
  loading?: boolean
  variant?: ConfirmVariant
}

export interface AppImageCropPopupProps {
  imageSrc: string
  sourceMimeType?: string
  aspectRatio?: number
  title?: string
  circleMask?: boolean
  outputSize?: number
  fileName?: string
}

export interface TableHeader {
  key: string
  label: string
  align?: 'left' | 'center' | 'right'
  sortable?: boolean
}

export type TableRow = Record<string, unknown>

export interface TableSort {
  key: string
  dir: 'asc' | 'desc'
}

export interface AppTableProps {
  headers: TableHeader[]
  items: TableRow[]
  loading?: boolean
  hoverable?: boolean
  total?: number
  page?: number
  pageSize?: number
  /**
   * Field that identifies a row. With it a row keeps its element (and the focus inside it) when
   * the rows are replaced by fresh data; without it rows are identified by position.
   */
  rowKey?: string
}

export interface AppPaginationProps {
  page: number
  pageSize: number
  total: number
  pageSizeOptions?: number[]
}
