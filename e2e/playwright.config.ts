import { defineConfig } from '@playwright/test'
import { demoBackendCorsOrigins } from './support/corsOrigins.ts'
import { DEMO_BACKEND_PORT, DEMO_BACKEND_URL, WEB_PORT, WEB_URL } from './support/ports.ts'

const chromiumArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
]

export default defineConfig({
  testMatch: '*.test.ts',
  outputDir: 'test-results',
  timeout: 60_000,
  expect: { timeout: 10_000 },
  fullyParallel: false,
  workers: 1,
  retries: 0,
  reporter: [['list'], ['junit', { outputFile: process.env.CLINORA_E2E_JUNIT ?? 'test-results/junit.xml' }]],
  use: {
    baseURL: WEB_URL,
    viewport: { width: 1280, height: 800 },
    locale: 'vi-VN',
    launchOptions: { executablePath: '/usr/bin/chromium', args: chromiumArgs },
    trace: 'retain-on-failure',
    screenshot: 'only-on-failure',
  },
  projects: [
    { name: 'web', testDir: 'web' },
    { name: 'shell', testDir: 'shell', timeout: 120_000 },
  ],
  webServer: [
    {
      command: 'scripts/with-config npm run start --workspace @clinora/demo-backend',
      cwd: '..',
      url: `${DEMO_BACKEND_URL}/health`,
      env: {
        DEMO_BACKEND_PORT: String(DEMO_BACKEND_PORT),
        DEMO_BACKEND_TEST_ROUTES: '1',
        DEMO_BACKEND_CORS_ORIGINS: demoBackendCorsOrigins(),
      },
      reuseExistingServer: !process.env.CI,
      timeout: 60_000,
    },
    {
      command: 'npx tsx support/serve-frontend.ts',
      url: `${WEB_URL}/`,
      env: { CLINORA_E2E_WEB_PORT: String(WEB_PORT) },
      reuseExistingServer: !process.env.CI,
      timeout: 60_000,
    },
  ],
})
