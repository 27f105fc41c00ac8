/**
 * Builds the UI-kit harness: a test-only page (not a route of the app) that
 * mounts the shared controls and overlays for the browser tests.
 *   npx vite build -c e2e/harness/vite.config.ts   (from the repository root)
 */
import { fileURLToPath, URL } from 'node:url'
import tailwindcss from '@tailwindcss/vite'
import vue from '@vitejs/plugin-vue'
import { defineConfig } from 'vite'

const frontend = (path: string) => fileURLToPath(new URL(`../../frontend/${path}`, import.meta.url))

export default defineConfig({
  root: fileURLToPath(new URL('./ui-kit', import.meta.url)),
  base: './',
  plugins: [vue(), tailwindcss()],
  resolve: {
    alias: {
      '@ui': frontend('ui'),
    },
  },
  build: {
    outDir: fileURLToPath(new URL('./dist', import.meta.url)),
    emptyOutDir: true,
  },
  logLevel: 'warn',
})
