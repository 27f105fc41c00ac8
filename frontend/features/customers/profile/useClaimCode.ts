import { failureText } from '@core'
import { computed, onScopeDispose, ref } from 'vue'
import QRCode from 'qrcode'
import { SnackbarQueue } from '@ui'
import { useCustomerRepository } from '../api/customerRepository'
import { formatRemaining, isClaimExpired, remainingMs } from '../model'

const ISSUE_FAILED = 'Không thể tạo mã QR'
const TICK_MS = 1000

export interface ClaimCodeOptions {
  /** The clock in epoch milliseconds; @default Date.now */
  now?: () => number
  /** Renders the code's text as a picture address; @default a 320-pixel PNG, level M, quiet zone of one module */
  render?: (text: string) => Promise<string>
}

const renderQr = (text: string): Promise<string> => QRCode.toDataURL(text, { errorCorrectionLevel: 'M', width: 320, margin: 1, type: 'image/png' })

/**
 * An ownership claim code while its popup is open: issuing, the QR picture and a clock that
 * ticks every second for the countdown. `stop` ends the ticking; so does leaving the screen.
 */
export function useClaimCode(customerId: () => string, options: ClaimCodeOptions = {}) {
  const repository = useCustomerRepository()
  const now = options.now ?? Date.now
  const render = options.render ?? renderQr

  const issuing = ref(false)
  const error = ref('')
  const picture = ref('')
  const expiresAt = ref<string | null>(null)
  const clock = ref(now())
  let ticker: ReturnType<typeof setInterval> | undefined
  let latest = 0

  const expired = computed(() => isClaimExpired(expiresAt.value, clock.value))
  const remaining = computed(() => formatRemaining(remainingMs(expiresAt.value, clock.value)))

  function stop(): void {
    if (ticker !== undefined) clearInterval(ticker)
    ticker = undefined
    latest++
  }
  onScopeDispose(stop)

  async function issue(): Promise<void> {
    stop()
    const ticket = latest
    issuing.value = true
    error.value = ''
    picture.value = ''
    expiresAt.value = null
    try {
      const token = await repository.issueClaimToken(customerId())
      const image = await render(token.token)
      if (ticket !== latest) return
      expiresAt.value = token.expiresAt ?? null
      picture.value = image
      clock.value = now()
      ticker = setInterval(() => {
        clock.value = now()
      }, TICK_MS)
    } catch (failure) {
      if (ticket !== latest) return
      console.error('Issue claim token failed:', failure)
      error.value = failureText(failure, ISSUE_FAILED)
      SnackbarQueue.error(error.value)
    } finally {
      if (ticket === latest) issuing.value = false
    }
  }

  return { issuing, error, picture, expiresAt, expired, remaining, issue, stop }
}
