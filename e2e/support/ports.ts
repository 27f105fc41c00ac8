/** Fixed loopback ports of the end-to-end environment (overridable through the environment). */
export const DEMO_BACKEND_PORT = Number(process.env.DEMO_BACKEND_PORT ?? 8787)
export const WEB_PORT = Number(process.env.CLINORA_E2E_WEB_PORT ?? 4173)
export const DEMO_BACKEND_URL = `http://127.0.0.1:${DEMO_BACKEND_PORT}`
export const WEB_URL = `http://127.0.0.1:${WEB_PORT}`
