/**
 * Start hook of web push registration for the signed-in user. The main layout calls
 * `enable` when it mounts with a user and whenever a user signs in while it is shown.
 *
 * Placeholder: push registration (device token, service worker, permission) replaces this
 * module with the real one; until then starting it does nothing.
 */
export async function enable(): Promise<void> {
  // Nothing to register yet.
}
