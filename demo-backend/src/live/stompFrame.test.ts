import { describe, expect, it } from 'vitest'
import { encodeFrame, header, StompFrameParser, StompProtocolError, type StompVersion } from './stompFrame.ts'

const bytes = (text: string) => Buffer.from(text, 'utf8')

describe('STOMP frames', () => {
  it.each([
    ['colon, newline and backslash (1.2)', '1.2', 'a:b\nc\\d\re', 'a\\cb\\nc\\\\d\\re'],
    ['carriage return left as is in 1.1', '1.1', 'x\ry:z', 'x\ry\\cz'],
    ['nothing escaped in 1.0', '1.0', 'a:b', 'a:b'],
  ] as const)('escapes header values: %s', (_name, version, value, wire) => {
    const encoded = encodeFrame('MESSAGE', [['subscription', value]], '', version as StompVersion).toString('utf8')
    expect(encoded).toContain(`subscription:${wire}\n`)
    const parser = new StompFrameParser()
    parser.version = version as StompVersion
    const [frame] = parser.push(bytes(encoded))
    expect(frame && header(frame, 'subscription')).toBe(value)
  })

  it('leaves CONNECT and CONNECTED headers unescaped', () => {
    expect(encodeFrame('CONNECTED', [['server', 'a:b']]).toString()).toContain('server:a:b\n')
    const [frame] = new StompFrameParser().push(bytes('CONNECT\nAuthorization:Bearer a\\b\n\n\0'))
    expect(frame && header(frame, 'Authorization')).toBe('Bearer a\\b')
  })

  it('writes content-length in bytes and reads a body holding NUL by it', () => {
    const encoded = encodeFrame('MESSAGE', [['destination', '/topic/x']], 'Chó mèo')
    expect(encoded.toString('utf8')).toContain('content-length:9\n')
    const body = Buffer.concat([bytes('a'), Buffer.from([0]), bytes('b')])
    const frame = Buffer.concat([bytes('SEND\ndestination:/q\ncontent-length:3\n\n'), body, Buffer.from([0])])
    const [parsed] = new StompFrameParser().push(frame)
    expect(parsed?.body).toEqual(body)
  })

  it('joins frames split over chunks, splits chunks holding several frames and skips heart-beats', () => {
    const parser = new StompFrameParser()
    const wire = bytes('\n\r\nSUBSCRIBE\nid:1\ndestination:/t\n\n\0\nUNSUBSCRIBE\r\nid:1\r\n\r\n\0\n')
    const frames = [...parser.push(wire.subarray(0, 17)), ...parser.push(wire.subarray(17, 30)), ...parser.push(wire.subarray(30))]
    expect(frames.map((frame) => [frame.command, header(frame, 'id')])).toEqual([
      ['SUBSCRIBE', '1'],
      ['UNSUBSCRIBE', '1'],
    ])
  })

  it('keeps the first of repeated headers', () => {
    const [frame] = new StompFrameParser().push(bytes('MESSAGE\nfoo:first\nfoo:second\n\n\0'))
    expect(frame && header(frame, 'foo')).toBe('first')
  })

  it.each([
    ['an undefined escape', 'SUBSCRIBE\nid:a\\tb\n\n\0'],
    ['a header without colon', 'SUBSCRIBE\nbroken\n\n\0'],
    ['a body longer than its content-length', 'SEND\ncontent-length:1\n\nab\0'],
    ['a bad content-length', 'SEND\ncontent-length:x\n\n\0'],
  ])('refuses %s', (_name, wire) => {
    expect(() => new StompFrameParser().push(bytes(wire))).toThrow(StompProtocolError)
  })
})
