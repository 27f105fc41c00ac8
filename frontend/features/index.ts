import { installEngagement } from './engagement'

/** Lets every feature area register what it adds to the main layout. Runs once, before start. */
export function installFeatures(): void {
  installEngagement()
}
