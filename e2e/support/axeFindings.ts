import { AxeBuilder } from '@axe-core/playwright'
import type { Page } from '@playwright/test'

const BLOCKING_IMPACTS = new Set(['serious', 'critical'])
const WCAG_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']
/**
 * Rules outside the WCAG tags that the gate holds as well, whatever their impact: a heading
 * outline that skips a level ("heading-order", moderate) leaves screen-reader users guessing.
 */
const GATED_RULES = ['heading-order']

/**
 * Waits, within `timeoutMs`, until no finite animation or transition is running: colours read
 * halfway through a fade are not the page's colours. Endless ones (spinners) are not waited for.
 */
export async function settledAnimations(page: Page, timeoutMs = 5000): Promise<void> {
  await page
    .waitForFunction(
      () =>
        document
          .getAnimations()
          .every((animation) => animation.playState !== 'running' || animation.effect?.getComputedTiming().iterations === Infinity),
      undefined,
      { timeout: timeoutMs },
    )
    .catch(() => undefined) // a page that never settles is scanned as it is
}

/** The serious and critical axe findings inside `selector` (default: the whole page), one line each. */
export async function blockingAxeFindings(page: Page, selector?: string): Promise<string[]> {
  await settledAnimations(page)
  // The options go first: the builder's `options` replaces what `withTags` sets.
  const builder = new AxeBuilder({ page })
    .options({ rules: Object.fromEntries(GATED_RULES.map((rule) => [rule, { enabled: true }])) })
    .withTags(WCAG_TAGS)
  if (selector) builder.include(selector)
  const results = await builder.analyze()
  return results.violations
    .filter((violation) => BLOCKING_IMPACTS.has(violation.impact ?? '') || GATED_RULES.includes(violation.id))
    .flatMap((violation) => violation.nodes.map((node) => `${violation.impact} ${violation.id}: ${node.target.join(' ')} — ${node.failureSummary ?? violation.help}`))
}
