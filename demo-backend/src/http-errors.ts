/** An error that the server answers with its status and a `message` body. */
export class HttpError extends Error {
  readonly statusCode: number

  constructor(statusCode: number, message: string) {
    super(message)
    this.name = HttpError.statusName(statusCode)
    this.statusCode = statusCode
  }

  private static statusName(status: number): string {
    const names: Record<number, string> = {
      400: 'Bad Request',
      401: 'Unauthorized',
      403: 'Forbidden',
      404: 'Not Found',
      409: 'Conflict',
      410: 'Gone',
      413: 'Payload Too Large',
      500: 'Internal Server Error',
      503: 'Service Unavailable',
    }
    return names[status] ?? 'Error'
  }
}
