// Adds up the JUnit reports of every test layer and prints the closing line.
// Usage: node scripts/junit-summary.mjs <report.xml>...
import { existsSync, readFileSync } from 'node:fs'

let passed = 0
let failed = 0
let skipped = 0
const rows = []

for (const file of process.argv.slice(2)) {
  if (!existsSync(file)) {
    rows.push(`  ${file}: no report (the layer did not run)`)
    failed += 1
    continue
  }
  const xml = readFileSync(file, 'utf8')
  let layerPassed = 0
  let layerFailed = 0
  let layerSkipped = 0
  for (const match of xml.matchAll(/<testcase\b[^>]*?(?:\/>|>([\s\S]*?)<\/testcase>)/g)) {
    const body = match[1] ?? ''
    if (/<(failure|error)\b/.test(body)) layerFailed += 1
    else if (/<skipped\b/.test(body)) layerSkipped += 1
    else layerPassed += 1
  }
  rows.push(`  ${file}: ${layerPassed} passed, ${layerFailed} failed, ${layerSkipped} skipped`)
  passed += layerPassed
  failed += layerFailed
  skipped += layerSkipped
}

console.log('Test layers:')
for (const row of rows) console.log(row)
console.log(`${passed} passed, ${failed} failed, ${skipped} skipped`)
process.exit(failed > 0 ? 1 : 0)
