import type { HtmlTagDescriptor, Plugin } from 'vite'
import {
  GSI_LOADER_ID,
  GSI_LOADER_SCRIPT,
  createRuntimeConfigBlock,
  gsiScriptUrl,
  runtimeConfigScript,
  serializeForInlineScript,
  type BuildEnvironment,
} from './runtimeConfig.ts'

export interface RuntimeConfigPluginOptions {
  /** Build settings to read; @default process.env */
  env?: BuildEnvironment
  /** Document title written into the head state; @default "Clinora" */
  title?: string
}

/**
 * Writes the deployment settings into the start document: the configuration
 * block (before the entry module), the loader of the Google Identity Services
 * script (browsers only) and the head-state block.
 */
export function runtimeConfigPlugin(options: RuntimeConfigPluginOptions = {}): Plugin {
  const env = options.env ?? process.env
  const title = options.title ?? 'Clinora'
  return {
    name: 'clinora:runtime-config',
    transformIndexHtml: {
      order: 'pre',
      handler(): HtmlTagDescriptor[] {
        const block = createRuntimeConfigBlock(env)
        return [
          {
            tag: 'script',
            attrs: { id: GSI_LOADER_ID, 'data-src': gsiScriptUrl(env) },
            children: GSI_LOADER_SCRIPT,
            injectTo: 'head',
          },
          {
            tag: 'script',
            attrs: { id: 'head-state', type: 'application/json' },
            children: serializeForInlineScript({ title }),
            injectTo: 'head',
          },
          { tag: 'script', children: runtimeConfigScript(block), injectTo: 'body' },
        ]
      },
    },
  }
}
