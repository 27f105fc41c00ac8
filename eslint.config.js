import { readdirSync } from 'node:fs'
import { join } from 'node:path'
import js from '@eslint/js'
import { createTypeScriptImportResolver } from 'eslint-import-resolver-typescript'
import importX from 'eslint-plugin-import-x'
import pluginVue from 'eslint-plugin-vue'
import globals from 'globals'
import tseslint from 'typescript-eslint'

const root = import.meta.dirname

/** The feature areas: every folder under frontend/features. */
const featureAreas = readdirSync(join(root, 'frontend/features'), { withFileTypes: true })
  .filter((entry) => entry.isDirectory())
  .map((entry) => entry.name)

/**
 * The front end's layers: ui ← core ← features. The UI kit stands alone; core
 * knows no feature; a feature reaches core, the UI kit and other features only
 * through their index.ts.
 */
const uiStandsAlone = {
  target: 'frontend/ui',
  from: ['frontend/core', 'frontend/features'],
  message: 'The UI kit imports nothing from core or the features; take texts and data as props (or inject them).',
}
const coreKnowsNoFeature = {
  target: 'frontend/core',
  from: 'frontend/features',
  message: 'Core never imports a feature; let the feature register itself instead.',
}
const featuresUseEntryPoints = [
  {
    target: 'frontend/features',
    from: 'frontend/core',
    except: ['./index.ts'],
    message: "A feature imports core only through '@core'.",
  },
  {
    target: 'frontend/features',
    from: 'frontend/ui',
    except: ['./index.ts'],
    message: "A feature imports the UI kit only through '@ui'.",
  },
  ...featureAreas.flatMap((area) =>
    featureAreas
      .filter((other) => other !== area)
      .map((other) => ({
        target: `frontend/features/${area}`,
        from: `frontend/features/${other}`,
        except: ['./index.ts'],
        message: `Another feature is reached only through '@features/${other}'.`,
      })),
  ),
]

const layerRule = (zones) => ['error', { basePath: root, zones }]

// Tests of a feature may also use core's test doubles, through their own entry point.
const featureTestsUseEntryPoints = featuresUseEntryPoints.map((zone) =>
  zone.from === 'frontend/core'
    ? { ...zone, except: ['./index.ts', './testing.ts'], message: "A feature's test imports core only through '@core' or '@core/testing'." }
    : zone,
)

export default tseslint.config(
  { ignores: ['**/node_modules/**', '**/dist/**', 'e2e/test-results/**', 'e2e/playwright-report/**', 'e2e/artifacts/**', 'shell/**'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  ...pluginVue.configs['flat/recommended'],
  {
    files: ['**/*.vue'],
    languageOptions: { parserOptions: { parser: tseslint.parser, extraFileExtensions: ['.vue'] } },
  },
  {
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    rules: {
      '@typescript-eslint/no-explicit-any': 'error',
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_' }],
      'vue/multi-word-component-names': 'off',
      'vue/max-attributes-per-line': 'off',
      'vue/singleline-html-element-content-newline': 'off',
      'vue/html-self-closing': 'off',
      // HTML reaches the page only through SafeHtml, which sanitises it.
      'vue/no-v-html': 'error',
    },
  },
  {
    // The one place markup is rendered: sanitised first, into a native element named by `tag`.
    files: ['frontend/ui/display/SafeHtml.vue'],
    rules: { 'vue/no-v-html': 'off', 'vue/no-v-text-v-html-on-component': 'off' },
  },
  {
    files: ['frontend/**/*.{ts,vue}'],
    plugins: { 'import-x': importX },
    settings: {
      'import-x/resolver-next': [createTypeScriptImportResolver({ project: join(root, 'frontend/tsconfig.json') })],
      'import-x/extensions': ['.ts', '.vue', '.js'],
    },
    rules: {
      'import-x/no-restricted-paths': layerRule([uiStandsAlone, coreKnowsNoFeature, ...featuresUseEntryPoints]),
    },
  },
  {
    files: ['frontend/features/**/*.test.ts'],
    rules: {
      'import-x/no-restricted-paths': layerRule([uiStandsAlone, coreKnowsNoFeature, ...featureTestsUseEntryPoints]),
    },
  },
  {
    // The route table is the one place in core that names feature pages, and only as lazy imports.
    files: ['frontend/core/router/routes.ts'],
    rules: {
      'import-x/no-restricted-paths': layerRule([uiStandsAlone, ...featuresUseEntryPoints]),
      'no-restricted-imports': [
        'error',
        { patterns: [{ group: ['@features', '@features/*'], message: 'Feature pages are imported lazily: () => import(...).' }] },
      ],
    },
  },
)
