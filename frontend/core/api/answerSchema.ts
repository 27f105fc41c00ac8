import * as v from 'valibot'

/** What an answer body must look like; its output is what the caller receives. */
export type AnswerSchema<T = unknown> = v.GenericSchema<unknown, T>

const MAX_LISTED_ISSUES = 3

/** One line naming where each problem lies: `user.email: Invalid type: Expected string but received undefined`. */
export function describeIssues(issues: readonly v.BaseIssue<unknown>[]): string {
  const listed = issues.slice(0, MAX_LISTED_ISSUES).map((issue) => {
    const where = v.getDotPath(issue)
    if (!where) return issue.message
    return isMissingField(issue) ? `${where}: missing` : `${where}: ${issue.message}`
  })
  const more = issues.length - listed.length
  return more > 0 ? `${listed.join('; ')} (and ${more} more)` : listed.join('; ')
}

function isMissingField(issue: v.BaseIssue<unknown>): boolean {
  return issue.kind === 'schema' && issue.type.endsWith('object') && issue.received === 'undefined' && (issue.path?.length ?? 0) > 0
}

export type AnswerCheck<T> = { ok: true; value: T } | { ok: false; problem: string }

/** Checks an answer body against `schema`; the value carries the schema's defaults. */
export function checkAnswer<T>(schema: AnswerSchema<T>, body: unknown): AnswerCheck<T> {
  const result = v.safeParse(schema, body)
  return result.success ? { ok: true, value: result.output } : { ok: false, problem: describeIssues(result.issues) }
}
