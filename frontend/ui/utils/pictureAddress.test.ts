import { describe, expect, it } from 'vitest'
import { isPictureAddress, pictureAddress } from './pictureAddress'

describe('picture addresses', () => {
  it.each<[string | null | undefined, string | null]>([
    ['https://cdn.example.com/a.jpg', 'https://cdn.example.com/a.jpg'],
    ['http://127.0.0.1:8787/files/a.png', 'http://127.0.0.1:8787/files/a.png'],
    [' https://cdn.example.com/a.jpg ', 'https://cdn.example.com/a.jpg'],
    ['blob:http://localhost/0b1c', 'blob:http://localhost/0b1c'],
    ['data:image/png;base64,iVBORw0KGgo=', 'data:image/png;base64,iVBORw0KGgo='],
    ['DATA:IMAGE/JPEG;base64,/9j/', 'DATA:IMAGE/JPEG;base64,/9j/'],
    ['javascript:alert(1)', null],
    ['JavaScript:alert(1)', null],
    [' javascript:alert(1)', null],
    ['vbscript:msgbox(1)', null],
    ['data:text/html,<script>alert(1)</script>', null],
    ['data:image', null],
    ['file:///etc/passwd', null],
    ['ftp://example.com/a.png', null],
    ['/relative/a.png', null],
    ['a.png', null],
    ['', null],
    ['   ', null],
    [null, null],
    [undefined, null],
  ])('%j gives %j', (address, expected) => {
    expect(pictureAddress(address)).toBe(expected)
    expect(isPictureAddress(address)).toBe(expected !== null)
  })
})
