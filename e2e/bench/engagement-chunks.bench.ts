/**
 * Sizes of the engagement screens' chunks in the built front end (frontend/dist), raw and
 * gzip-compressed, and whether the rich-text editor stays out of what the start document loads.
 * Build first (`make frontend`). Prints figures; no thresholds.
 *
 *   npx tsx e2e/bench/engagement-chunks.bench.ts
 */
import { readdirSync, readFileSync } from 'node:fs'
import { fileURLToPath } from 'node:url'
import { gzipSync } from 'node:zlib'

const DIST = fileURLToPath(new URL('../../frontend/dist/', import.meta.url))
const ASSETS = `${DIST}assets/`

/** Chunk name prefixes of the engagement area; Vite names lazy chunks after their module. */
const CHUNKS = ['RemindersPage', 'CareGuidesPage', 'AppRichEditor', 'MessagesPage', 'messagingClient']
/** The push service worker, built beside the start document. */
const WORKER = 'firebase-messaging-sw.js'

function kilobytes(bytes: number): string {
  return `${(bytes / 1024).toFixed(1)} kB`
}

/** Every asset the start document pulls in before any screen is opened: its scripts and their static imports. */
function startupAssets(): Set<string> {
  const html = readFileSync(`${DIST}index.html`, 'utf8')
  const pending = [...html.matchAll(/(?:src|href)="\/?assets\/([^"]+)"/g)].map((match) => match[1] ?? '')
  const seen = new Set<string>()
  while (pending.length > 0) {
    const name = pending.pop() ?? ''
    if (seen.has(name) || name === '') continue
    seen.add(name)
    if (!name.endsWith('.js')) continue
    const code = readFileSync(`${ASSETS}${name}`, 'utf8')
    // Static imports only: `import ... from "./x.js"` and bare `import "./x.js"`, not `import("./x.js")`.
    for (const match of code.matchAll(/(?:^|[;\n}])\s*import\s*(?:[^'"()]*?from\s*)?["']\.\/([^"']+)["']/g)) pending.push(match[1] ?? '')
  }
  return seen
}

const files = readdirSync(ASSETS)
const startup = startupAssets()
console.log('chunk'.padEnd(44), 'raw'.padStart(10), 'gzip'.padStart(10), '  at start-up')
for (const prefix of CHUNKS) {
  for (const name of files.filter((file) => file.startsWith(`${prefix}-`))) {
    const bytes = readFileSync(`${ASSETS}${name}`)
    const gzip = gzipSync(bytes, { level: 9 }).length
    console.log(name.padEnd(44), kilobytes(bytes.length).padStart(10), kilobytes(gzip).padStart(10), startup.has(name) ? '  yes' : '  no')
  }
}
const worker = readFileSync(`${DIST}${WORKER}`)
console.log(WORKER.padEnd(44), kilobytes(worker.length).padStart(10), kilobytes(gzipSync(worker, { level: 9 }).length).padStart(10), '  no')
const editorAtStartup = [...startup].some((name) => name.startsWith('AppRichEditor-'))
console.log(`start-up assets: ${startup.size}; rich-text editor among them: ${editorAtStartup ? 'YES' : 'no'}`)
