/**
 * STOMP frames (versions 1.0 to 1.2): parsing a byte stream into frames and
 * writing frames, with header escaping and `content-length` bodies.
 */
export type StompVersion = '1.0' | '1.1' | '1.2'

export interface StompFrame {
  command: string
  /** Headers in the order received; when a name repeats, the first one counts (see `header`). */
  headers: [string, string][]
  body: Buffer
}

export class StompProtocolError extends Error {}

export function header(frame: StompFrame, name: string): string | undefined {
  return frame.headers.find(([key]) => key === name)?.[1]
}

const NUL = 0
const LF = 0x0a
const CR = 0x0d

/** CONNECT, STOMP and CONNECTED frames carry their headers unescaped, as do all frames of STOMP 1.0. */
function escapes(command: string, version: StompVersion): boolean {
  return version !== '1.0' && command !== 'CONNECT' && command !== 'STOMP' && command !== 'CONNECTED'
}

function decodeHeaderText(text: string, version: StompVersion): string {
  return text.replace(/\\(.?)/g, (_match, code: string) => {
    switch (code) {
      case 'n':
        return '\n'
      case 'c':
        return ':'
      case '\\':
        return '\\'
      case 'r':
        if (version === '1.2') return '\r'
        break
    }
    throw new StompProtocolError(`Undefined escape sequence "\\${code}" in a header`)
  })
}

export function encodeHeaderText(text: string, version: StompVersion): string {
  const escaped = text.replace(/\\/g, '\\\\').replace(/\n/g, '\\n').replace(/:/g, '\\c')
  return version === '1.2' ? escaped.replace(/\r/g, '\\r') : escaped
}

export function encodeFrame(
  command: string,
  headers: [string, string][],
  body: string | Buffer = '',
  version: StompVersion = '1.2',
): Buffer {
  const bytes = typeof body === 'string' ? Buffer.from(body, 'utf8') : body
  const escape = escapes(command, version)
  const lines = [command]
  for (const [name, value] of headers) {
    lines.push(escape ? `${encodeHeaderText(name, version)}:${encodeHeaderText(value, version)}` : `${name}:${value}`)
  }
  if (bytes.length > 0) lines.push(`content-length:${bytes.length}`)
  return Buffer.concat([Buffer.from(`${lines.join('\n')}\n\n`, 'utf8'), bytes, Buffer.from([NUL])])
}

/** The heart-beat: a single end of line between frames. */
export const HEARTBEAT = Buffer.from('\n')

/**
 * Turns received chunks into frames. A chunk may hold several frames, part of
 * one, or only heart-beats; the rest of an unfinished frame waits for the next chunk.
 */
export class StompFrameParser {
  private pending: Buffer = Buffer.alloc(0)
  version: StompVersion = '1.2'

  push(chunk: Buffer): StompFrame[] {
    this.pending = this.pending.length === 0 ? chunk : Buffer.concat([this.pending, chunk])
    const frames: StompFrame[] = []
    for (;;) {
      this.skipHeartBeats()
      const frame = this.takeFrame()
      if (frame === undefined) break
      frames.push(frame)
    }
    return frames
  }

  private skipHeartBeats(): void {
    let start = 0
    while (start < this.pending.length) {
      const byte = this.pending[start]
      if (byte === LF) start += 1
      else if (byte === CR && this.pending[start + 1] === LF) start += 2
      else if (byte === CR && start + 1 === this.pending.length) break
      else break
    }
    if (start > 0) this.pending = this.pending.subarray(start)
  }

  private takeFrame(): StompFrame | undefined {
    const buffer = this.pending
    const headEnd = findHeadEnd(buffer)
    if (headEnd === undefined) return undefined
    const lines = buffer
      .subarray(0, headEnd.at)
      .toString('utf8')
      .split('\n')
      .map((line) => (line.endsWith('\r') ? line.slice(0, -1) : line))
    const command = lines[0] ?? ''
    if (command === '') throw new StompProtocolError('A frame must start with a command')
    const escape = escapes(command, this.version)
    const headers: [string, string][] = []
    for (const line of lines.slice(1)) {
      const colon = line.indexOf(':')
      if (colon < 0) throw new StompProtocolError(`Header line without ":" in ${command}: "${line}"`)
      const name = line.slice(0, colon)
      const value = line.slice(colon + 1)
      headers.push(escape ? [decodeHeaderText(name, this.version), decodeHeaderText(value, this.version)] : [name, value])
    }
    const bodyStart = headEnd.bodyStart
    const lengthText = headers.find(([name]) => name === 'content-length')?.[1]
    let bodyEnd: number
    if (lengthText !== undefined) {
      if (!/^\d+$/.test(lengthText)) throw new StompProtocolError(`Invalid content-length "${lengthText}"`)
      bodyEnd = bodyStart + Number(lengthText)
      if (buffer.length < bodyEnd + 1) return undefined
      if (buffer[bodyEnd] !== NUL) throw new StompProtocolError('Frame body is longer than its content-length')
    } else {
      const nul = buffer.indexOf(NUL, bodyStart)
      if (nul < 0) return undefined
      bodyEnd = nul
    }
    const body = Buffer.from(buffer.subarray(bodyStart, bodyEnd))
    this.pending = buffer.subarray(bodyEnd + 1)
    return { command, headers, body }
  }
}

/** Where the header block ends (the blank line) and the body begins, or undefined while incomplete. */
function findHeadEnd(buffer: Buffer): { at: number; bodyStart: number } | undefined {
  for (let index = 0; index < buffer.length; index += 1) {
    if (buffer[index] !== LF) continue
    if (buffer[index + 1] === LF) return { at: index, bodyStart: index + 2 }
    if (buffer[index + 1] === CR && buffer[index + 2] === LF) return { at: index, bodyStart: index + 3 }
  }
  return undefined
}
