/**
 * Web push registration for the signed-in user (device token, service worker, permission).
 *
 * Placeholder: until push is built, starting it does nothing. Failures never reach the layout.
 */
export async function enablePush(): Promise<void> {
  // Nothing to register yet.
}
