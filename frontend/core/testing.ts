// Test doubles of core for the features' tests: a scripted backend and in-memory storage.
// Only test files import this entry point.
export { createFakeBackend, createMemoryStorage, deferred, reply, type Responder } from './api/testing/fakeBackend'
export { createAuthRepository } from './session/authRepository'
