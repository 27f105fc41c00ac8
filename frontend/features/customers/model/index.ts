/** The customer and pet model: wire schemas, pet vocabularies, registration rules and display values. */
export * from './schema'
export * from './petVocabulary'
export * from './registration'
export * from './display'
export * from './claimCountdown'
export * from './listQuery'
