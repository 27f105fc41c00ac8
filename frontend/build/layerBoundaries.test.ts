// @vitest-environment node
/**
 * The layering of the front end (ui ← core ← features) is a lint rule; these
 * cases plant imports in files of each layer and check what the rule says.
 */
import { join, resolve } from 'node:path'
import { ESLint } from 'eslint'
import { beforeAll, describe, expect, it } from 'vitest'

const repoRoot = resolve(import.meta.dirname, '../..')
const RULE = 'import-x/no-restricted-paths'

let eslint: ESLint

// The first run loads the configuration and the TypeScript resolver, which takes a while on a busy machine.
beforeAll(async () => {
  eslint = new ESLint({ cwd: repoRoot })
  await eslint.lintText('export {}', { filePath: join(repoRoot, 'frontend/ui/Warmup.ts') })
}, 120_000)

async function layerErrors(file: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath: join(repoRoot, 'frontend', file) })
  return (result?.messages ?? [])
    .filter((message) => message.ruleId === RULE || message.ruleId === 'no-restricted-imports')
    .map((message) => message.ruleId ?? '')
}

describe('front-end layer boundaries', { timeout: 30_000 }, () => {
  it.each([
    ['ui → core by alias', 'ui/forms/Planted.ts', "import { t } from '@core/i18n'\nexport const x = t"],
    ['ui → core by relative path', 'ui/forms/Planted.ts', "import { t } from '../../core/i18n'\nexport const x = t"],
    ['ui → core entry point', 'ui/forms/Planted.ts', "import { useApi } from '@core'\nexport const x = useApi"],
    ['ui → feature', 'ui/forms/Planted.ts', "import Page from '@features/appointments/pages/DashboardPage.vue'\nexport const x = Page"],
    ['core → feature', 'core/layout/Planted.ts', "import Page from '@features/appointments/pages/DashboardPage.vue'\nexport const x = Page"],
    ['core → feature, lazily, outside the route table', 'core/layout/Planted.ts', "export const x = () => import('@features/appointments/pages/DashboardPage.vue')"],
    ['the route table → feature, statically', 'core/router/routes.ts', "import Page from '@features/appointments/pages/DashboardPage.vue'\nexport const x = Page"],
    ['feature → a core module past its index', 'features/customers/Planted.ts', "import { useAuthStore } from '@core/session/authStore'\nexport const x = useAuthStore"],
    ['feature → a UI kit file past its index', 'features/customers/Planted.ts', "import AppInput from '@ui/forms/AppInput.vue'\nexport const x = AppInput"],
    ['feature → another feature past its index', 'features/customers/Planted.ts', "import Page from '@features/appointments/pages/DashboardPage.vue'\nexport const x = Page"],
  ])('refuses %s', async (_case, file, code) => {
    expect(await layerErrors(file, code)).not.toEqual([])
  })

  it.each([
    ['ui → ui', 'ui/forms/Planted.ts', "import { foldText } from '../utils/textFold'\nexport const x = foldText"],
    ['core → ui', 'core/layout/Planted.ts', "import { AppButton } from '@ui'\nexport const x = AppButton"],
    ['the route table → feature page, lazily', 'core/router/routes.ts', "export const x = () => import('@features/appointments/pages/DashboardPage.vue')"],
    ['feature → core entry point', 'features/customers/Planted.ts', "import { useAuthStore } from '@core'\nexport const x = useAuthStore"],
    ['feature → UI kit entry point', 'features/customers/Planted.ts', "import { AppInput } from '@ui'\nexport const x = AppInput"],
    ['feature → its own files', 'features/customers/Planted.ts', "import Page from './pages/CustomersPage.vue'\nexport const x = Page"],
  ])('allows %s', async (_case, file, code) => {
    expect(await layerErrors(file, code)).toEqual([])
  })
})
