import { failureText } from '@core'
import { reactive, ref, shallowRef } from 'vue'
import type { StaffRole } from '@core'
import { ConfirmDialogService, SnackbarQueue } from '@ui'
import { useStaffRepository } from '../api/staffRepository'
import type { StaffInvitation, StaffMember } from '../model'
import { invitationLink, isValidEmail } from './contactRules'

export const ROLE_OPTIONS: { value: StaffRole; label: string }[] = [
  { value: 'OWNER', label: 'Chủ phòng khám (Owner)' },
  { value: 'VET', label: 'Bác sĩ (Vet)' },
  { value: 'RECEPTIONIST', label: 'Lễ tân (Receptionist)' },
  { value: 'STAFF', label: 'Nhân viên (Staff)' },
]

export function roleLabel(role: string | null | undefined): string {
  return ROLE_OPTIONS.find((option) => option.value === role)?.label ?? role ?? ''
}

const expiryFormat = new Intl.DateTimeFormat(undefined, { year: 'numeric', month: 'short', day: 'numeric' })

/** The expiry date in the browser's locale; nothing for an absent or unreadable date. */
export function expiryText(value: string | null | undefined): string {
  if (!value) return ''
  const date = new Date(value)
  return Number.isNaN(date.getTime()) ? '' : expiryFormat.format(date)
}

/** Staff, roles and open invitations of the clinic. */
export function useStaffSettings() {
  const repository = useStaffRepository()
  const staff = shallowRef<StaffMember[]>([])
  const invites = shallowRef<StaffInvitation[]>([])
  const loading = ref(true)
  const failedAvatars = ref<Set<string>>(new Set())
  const invite = reactive({ open: false, busy: false, email: '', role: 'STAFF' as StaffRole | null, errors: {} as { email?: string; role?: string } })
  /** The link to copy by hand when the clipboard cannot take it. */
  const manualLink = ref('')

  async function load(): Promise<void> {
    const [members, openInvites] = await Promise.allSettled([repository.listStaff(), repository.listInvites()])
    if (members.status === 'fulfilled') {
      staff.value = members.value
      invites.value = openInvites.status === 'fulfilled' ? openInvites.value : []
    } else {
      console.error('Failed to load staff:', members.reason)
      SnackbarQueue.error('Không thể tải danh sách nhân viên')
    }
    loading.value = false
  }

  async function changeRole(member: StaffMember, role: StaffRole): Promise<void> {
    const previous = member.staffRole
    if (role === previous) return
    staff.value = staff.value.map((row) => (row.staffId === member.staffId ? { ...row, staffRole: role } : row))
    try {
      await repository.updateStaffRole(member.staffId, role)
      SnackbarQueue.success('Đã cập nhật vai trò')
    } catch (error) {
      staff.value = staff.value.map((row) => (row.staffId === member.staffId ? { ...row, staffRole: previous } : row))
      SnackbarQueue.error(failureText(error, 'Không thể cập nhật vai trò'))
    }
  }

  function remove(member: StaffMember): void {
    ConfirmDialogService.confirmAction(
      {
        title: 'Gỡ nhân viên',
        message: `Gỡ "${member.fullName ?? ''}" khỏi phòng khám? Người này sẽ mất quyền truy cập ngay lập tức.`,
        confirmText: 'Gỡ',
        variant: 'danger',
      },
      async () => {
        try {
          await repository.removeStaff(member.staffId)
        } catch (error) {
          SnackbarQueue.error(failureText(error, 'Không thể gỡ nhân viên'))
          return
        }
        SnackbarQueue.success('Đã gỡ nhân viên')
        await load()
      },
    )
  }

  function openInvite(): void {
    Object.assign(invite, { open: true, busy: false, email: '', role: 'STAFF', errors: {} })
  }

  function setInviteEmail(email: string): void {
    invite.email = email
    delete invite.errors.email
  }

  async function sendInvite(): Promise<void> {
    if (invite.busy) return
    const email = invite.email.trim()
    const errors: { email?: string; role?: string } = {}
    if (email === '') errors.email = 'Vui lòng nhập email'
    else if (!isValidEmail(email)) errors.email = 'Email không đúng định dạng'
    if (!invite.role) errors.role = 'Vui lòng chọn vai trò'
    invite.errors = errors
    if (Object.keys(errors).length > 0 || !invite.role) return
    invite.busy = true
    try {
      await repository.inviteStaff(email, invite.role)
    } catch (error) {
      const message = failureText(error, 'Không thể gửi lời mời')
      SnackbarQueue.error(message)
      invite.errors = { email: message }
      return
    } finally {
      invite.busy = false
    }
    SnackbarQueue.success('Đã gửi lời mời qua email')
    invite.open = false
    await load()
  }

  async function copyLink(invitation: StaffInvitation): Promise<void> {
    const link = invitationLink(window.location.origin, invitation.token ?? '')
    try {
      if (!navigator.clipboard) throw new Error('The clipboard is not available here')
      await navigator.clipboard.writeText(link)
      SnackbarQueue.success('Đã copy link mời — gửi cho nhân viên qua Zalo/SMS nếu email chưa nhận được')
    } catch (error) {
      console.error('Failed to copy invite link:', error)
      SnackbarQueue.error('Không thể copy link')
      manualLink.value = link
    }
  }

  function revoke(invitation: StaffInvitation): void {
    ConfirmDialogService.confirmAction(
      {
        title: 'Thu hồi lời mời',
        message: `Thu hồi lời mời gửi tới "${invitation.email ?? ''}"?`,
        confirmText: 'Thu hồi',
        variant: 'danger',
      },
      async () => {
        try {
          await repository.revokeInvite(invitation.id)
        } catch (error) {
          SnackbarQueue.error(failureText(error, 'Không thể thu hồi lời mời'))
          return
        }
        SnackbarQueue.success('Đã thu hồi lời mời')
        await load()
      },
    )
  }

  function avatarFailed(staffId: string): void {
    failedAvatars.value = new Set(failedAvatars.value).add(staffId)
  }

  return { staff, invites, loading, failedAvatars, invite, manualLink, load, changeRole, remove, openInvite, setInviteEmail, sendInvite, copyLink, revoke, avatarFailed }
}
