/** Command-line entry: serve frontend/dist on the web port until stopped. */
import { fileURLToPath } from 'node:url'
import { WEB_PORT, WEB_URL } from './ports.ts'
import { startStaticServer } from './static-server.ts'

const dist = fileURLToPath(new URL('../../frontend/dist', import.meta.url))
const stop = await startStaticServer(dist, WEB_PORT)
console.log(`Clinora web front end: ${WEB_URL}/`)
const shutdown = (): void => void stop().then(() => process.exit(0))
process.on('SIGTERM', shutdown)
process.on('SIGINT', shutdown)
