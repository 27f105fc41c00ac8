import { resolve } from 'node:path'
import { build, type Plugin } from 'vite'

export interface ServiceWorkerPluginOptions {
  /** The worker's entry module. */
  entry: string
  /** Its file name at the root of the output ("firebase-messaging-sw.js"). */
  fileName: string
}

/**
 * Builds a service worker as one self-contained classic script at the root of the output, next to
 * the application (a worker's scope is the folder it is served from). Everything it imports is
 * bundled from node_modules at build time.
 */
export function serviceWorkerPlugin(options: ServiceWorkerPluginOptions): Plugin {
  let outDir = 'dist'
  return {
    name: 'clinora-service-worker',
    apply: 'build',
    configResolved(config) {
      outDir = resolve(config.root, config.build.outDir)
    },
    async closeBundle() {
      await build({
        configFile: false,
        logLevel: 'warn',
        define: { 'process.env.NODE_ENV': JSON.stringify('production') },
        build: {
          outDir,
          emptyOutDir: false,
          copyPublicDir: false,
          sourcemap: false,
          minify: true,
          lib: { entry: options.entry, formats: ['iife'], name: 'clinoraMessagingWorker', fileName: () => options.fileName },
        },
      })
    },
  }
}
