/**
 * Serves the built front end (frontend/dist) over HTTP the way the desktop
 * shell answers its custom scheme: the path itself, then with ".html", then
 * with "/index.html", then the start document. Used by the browser tests and
 * by `make demo` on a machine without a display.
 */
import { createReadStream } from 'node:fs'
import { stat } from 'node:fs/promises'
import { createServer } from 'node:http'
import { extname, join, normalize, resolve, sep } from 'node:path'

const MIME_BY_EXTENSION: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.ico': 'image/vnd.microsoft.icon',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
}

async function isFile(path: string): Promise<boolean> {
  try {
    return (await stat(path)).isFile()
  } catch {
    return false
  }
}

export async function resolveAsset(root: string, urlPath: string): Promise<string | undefined> {
  let decoded: string
  try {
    decoded = decodeURIComponent(urlPath)
  } catch {
    return undefined
  }
  const name = decoded.replace(/\/$/, '').replace(/^\//, '')
  const candidates = name === '' ? ['index.html'] : [name, `${name}.html`, `${name}/index.html`, 'index.html']
  for (const candidate of candidates) {
    const path = normalize(join(root, candidate))
    // Never serve anything outside the dist directory.
    if (path !== root && !path.startsWith(root + sep)) continue
    if (await isFile(path)) return path
  }
  return undefined
}

export function startStaticServer(distDirectory: string, port: number, host = '127.0.0.1'): Promise<() => Promise<void>> {
  const root = resolve(distDirectory)
  const server = createServer((request, response) => {
    const urlPath = new URL(request.url ?? '/', 'http://localhost').pathname
    void resolveAsset(root, urlPath).then((path) => {
      if (path === undefined) {
        response.writeHead(404, { 'content-type': 'text/plain; charset=utf-8' }).end('asset not found')
        return
      }
      const type = MIME_BY_EXTENSION[extname(path)] ?? 'application/octet-stream'
      response.writeHead(200, { 'content-type': type, 'cache-control': 'no-store' })
      createReadStream(path).pipe(response)
    })
  })
  return new Promise((resolveStart, rejectStart) => {
    server.once('error', rejectStart)
    server.listen(port, host, () => {
      resolveStart(() => new Promise((resolveClose) => server.close(() => resolveClose())))
    })
  })
}
