import { onBeforeUnmount, watchEffect } from 'vue'

export const APP_NAME = 'Clinora'

/** Default status texts of the error views. */
export function defaultStatusText(statusCode: number): string {
  return statusCode === 404 ? 'Page Not Found' : 'Internal Server Error'
}

/** "404 - Page not found: /x | Clinora" */
export function errorDocumentTitle(statusCode: number, statusText: string): string {
  return `${statusCode} - ${statusText || defaultStatusText(statusCode)} | ${APP_NAME}`
}

/** Sets the error title while the calling view is shown and puts "Clinora" back afterwards. */
export function useErrorDocumentTitle(title: () => string): void {
  watchEffect(() => {
    document.title = title()
  })
  onBeforeUnmount(() => {
    document.title = APP_NAME
  })
}
