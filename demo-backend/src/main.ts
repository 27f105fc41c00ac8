import { loadConfig } from './config.ts'
import { buildServer } from './server.ts'

const config = loadConfig()
const { app } = await buildServer(config)

const shutdown = async (): Promise<void> => {
  await app.close()
  process.exit(0)
}
process.on('SIGTERM', () => void shutdown())
process.on('SIGINT', () => void shutdown())

try {
  await app.listen({ host: config.host, port: config.port })
  console.log(`Clinora demo backend listening on http://${config.host}:${config.port}`)
} catch (error) {
  console.error('Demo backend failed to start:', error instanceof Error ? error.message : error)
  process.exit(1)
}
