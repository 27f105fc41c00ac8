/**
 * A working day in one window: the real shell, signed in, driven through the sidebar across every
 * screen `NAVIGATIONS` times in turn. Prints, every 100 navigations, the PSS of the shell's process
 * tree and the mean time per navigation (click → the screen's root element), and the navigations
 * that did not arrive within 10 s. Needs the demo backend, a display (xvfb-run) and a signed-in
 * profile (e2e/bench/signed-in-profile.ts). Prints figures; no thresholds.
 *
 *   npx tsx e2e/bench/shell-soak.ts <signed-in profile> [navigations]
 */
import { cpSync, readFileSync, rmSync } from 'node:fs'
import { startShell, createShellProfile, type ShellSession } from '../support/shell.ts'
import { TOUR_SCREENS, clickSidebarLink, mean, screenShown } from './screenTour.ts'

const signedInProfile = process.argv[2]
const NAVIGATIONS = Number(process.argv[3] ?? 1000)
const EVERY = 100
if (signedInProfile === undefined) {
  console.error('usage: shell-soak.ts <signed-in profile> [navigations]')
  process.exit(2)
}

/** Sum of the processes' proportional set sizes, in MiB. */
function pssMib(pids: readonly string[]): number {
  let kib = 0
  for (const pid of pids) {
    try {
      const line = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').split('\n').find((entry) => entry.startsWith('Pss:'))
      kib += Number(line?.split(/\s+/)[1] ?? 0)
    } catch {
      // gone meanwhile
    }
  }
  return kib / 1024
}

/** Clicks through to the screen; its time in ms, or null when it did not arrive within 10 s. */
async function navigate(shell: ShellSession, index: number): Promise<number | null> {
  const screen = TOUR_SCREENS[index % TOUR_SCREENS.length]!
  const started = performance.now()
  if ((await shell.driver.executeScript(clickSidebarLink(screen))) !== true) return null
  try {
    await shell.waitFor(screenShown(screen), 10_000)
  } catch {
    return null
  }
  return performance.now() - started
}

// A copy, so the soak's storage does not change the profile the start-up figures use.
const profileDir = createShellProfile()
cpSync(signedInProfile, profileDir, { recursive: true })
const shell = await startShell({ profileDir })
try {
  await shell.waitFor("return document.querySelector('[data-testid=\"layout-sidebar\"]') !== null", 60_000)
  console.log(`navigations   PSS MiB   mean ms per navigation (last ${EVERY})   failed`)
  console.log(`${'0'.padStart(11)}   ${pssMib(shell.processIds()).toFixed(0).padStart(7)}`)
  let times: number[] = []
  let failed = 0
  for (let i = 1; i <= NAVIGATIONS; i++) {
    // Start on the second screen: the window opens on the first.
    const took = await navigate(shell, i)
    if (took === null) failed += 1
    else times.push(took)
    if (i % EVERY === 0) {
      console.log(
        `${String(i).padStart(11)}   ${pssMib(shell.processIds()).toFixed(0).padStart(7)}   ${mean(times).toFixed(0).padStart(38)}   ${failed}`,
      )
      times = []
    }
  }
  await new Promise((resolve) => setTimeout(resolve, 10_000))
  console.log(`settled 10 s: PSS ${pssMib(shell.processIds()).toFixed(0)} MiB; ${failed} navigations did not arrive within 10 s`)
} finally {
  await shell.stop()
  rmSync(profileDir, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 })
}
