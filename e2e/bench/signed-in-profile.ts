// Signs in once through the real shell (native button, the demo backend's Google stand-ins) and
// leaves the profile behind, for the start-up benchmark's "signed in" figure.
//   npx tsx e2e/bench/signed-in-profile.ts <profile directory>
// Needs the demo backend running on DEMO_BACKEND_PORT and a display (xvfb-run).
import { mkdirSync } from 'node:fs'
import { googleAccount, startShell } from '../support/shell.ts'

const profileDir = process.argv[2]
if (profileDir === undefined) {
  console.error('usage: signed-in-profile.ts <profile directory>')
  process.exit(2)
}

mkdirSync(profileDir, { recursive: true })
const shell = await startShell({ profileDir })
try {
  await shell.waitFor("return location.pathname === '/login'", 60_000)
  await shell.waitFor("return document.querySelector('[data-testid=\"native-google-login\"]') !== null")
  await shell.driver.executeScript("document.querySelector('[data-testid=\"native-google-login\"]').click()")
  await shell.waitFor("return document.querySelector('[data-testid=\"layout-sidebar\"]') !== null", 60_000)
  await shell.waitFor(
    `return document.querySelector('[data-testid="user-menu-trigger"]')?.textContent.includes(${JSON.stringify(googleAccount)}) === true`,
  )
} finally {
  await shell.stop()
}
console.log(`signed in: ${profileDir}`)
