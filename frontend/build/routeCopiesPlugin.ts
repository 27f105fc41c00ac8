import { copyFile, mkdir } from 'node:fs/promises'
import { dirname, join, resolve } from 'node:path'
import type { Plugin, ResolvedConfig } from 'vite'

/** Route directories that get their own copy of the start document. */
export const ROUTE_COPY_DIRECTORIES = [
  'appointments',
  'care-guides',
  'customers',
  'inventory',
  'login',
  'messages',
  'records',
  'records/new',
  'reminders',
  'reports',
  'reviews',
  'services',
  'settings',
  'user-settings',
] as const

/** Output paths, relative to the build directory, of every copy of the start document. */
export function routeCopyPaths(): string[] {
  return ['200.html', '404.html', ...ROUTE_COPY_DIRECTORIES.map((dir) => `${dir}/index.html`)]
}

/**
 * After the bundle is written, copies index.html byte for byte to the route
 * copies so any route path can load the application directly.
 */
export function routeCopiesPlugin(): Plugin {
  let outDir = 'dist'
  return {
    name: 'clinora:route-copies',
    apply: 'build',
    configResolved(config: ResolvedConfig) {
      outDir = resolve(config.root, config.build.outDir)
    },
    async closeBundle() {
      const source = join(outDir, 'index.html')
      for (const relative of routeCopyPaths()) {
        const target = join(outDir, relative)
        await mkdir(dirname(target), { recursive: true })
        await copyFile(source, target)
      }
    },
  }
}
