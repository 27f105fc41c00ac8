/** The medical record model: wire shapes, vocabularies and the values derived from a record. */
export * from './schema'
export * from './vocabularies'
export * from './derived'
