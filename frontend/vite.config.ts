import { fileURLToPath, URL } from 'node:url'
import tailwindcss from '@tailwindcss/vite'
import vue from '@vitejs/plugin-vue'
import { defineConfig } from 'vitest/config'
import { iconSubsetPlugin } from './build/iconSubsetPlugin.ts'
import { prefetchPlugin } from './build/prefetchPlugin.ts'
import { routeCopiesPlugin } from './build/routeCopiesPlugin.ts'
import { runtimeConfigPlugin } from './build/runtimeConfigPlugin.ts'
import { serviceWorkerPlugin } from './build/serviceWorkerPlugin.ts'

export default defineConfig({
  plugins: [
    vue(),
    tailwindcss(),
    runtimeConfigPlugin(),
    prefetchPlugin({
      modules: ['core/app/NotFoundView.vue', 'core/app/ServerErrorView.vue'],
      // Promoted to preloads when a stored sign-in makes the main layout the first screen's.
      groups: { 'main-layout': ['core/layout/DefaultLayout.vue'] },
      preload: ['core/i18n/locales/vi.ts', 'core/i18n/locales/en.ts', 'core/session/pages/LoginPage.vue'],
      fonts: ['inter-latin-wght-normal.woff2', 'inter-vietnamese-wght-normal.woff2'],
    }),
    routeCopiesPlugin(),
    iconSubsetPlugin({ sourceDirs: ['core', 'ui', 'features', 'index.html'], inlineFonts: true }),
    serviceWorkerPlugin({
      entry: fileURLToPath(new URL('./features/engagement/push/worker/firebaseMessagingWorker.ts', import.meta.url)),
      fileName: 'firebase-messaging-sw.js',
    }),
  ],
  resolve: {
    alias: {
      '@core': fileURLToPath(new URL('./core', import.meta.url)),
      '@ui': fileURLToPath(new URL('./ui', import.meta.url)),
      '@features': fileURLToPath(new URL('./features', import.meta.url)),
    },
  },
  server: { port: 3002, strictPort: true },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsDir: 'assets',
    rolldownOptions: {
      treeshake: {
        // The UI kit's index only re-exports: a screen that imports two controls through it gets
        // those two, not a shared chunk of the whole kit.
        moduleSideEffects: [{ test: /[\\/]frontend[\\/]ui[\\/]index\.ts$/, sideEffects: false }],
      },
    },
  },
  test: {
    environment: 'happy-dom',
    include: ['core/**/*.test.ts', 'ui/**/*.test.ts', 'features/**/*.test.ts', 'build/**/*.test.ts'],
  },
})
