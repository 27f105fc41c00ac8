import { describe, expect, it } from 'vitest'
import { buildQueryString, joinBaseUrl, withQuery, type QueryParams } from './url'

describe('buildQueryString', () => {
  it.each<[string, QueryParams, string]>([
    ['leaves out undefined values', { a: undefined, b: 'x' }, 'b=x'],
    ['writes an empty string as the bare key', { search: '' }, 'search'],
    ['writes null as the bare key', { petId: null }, 'petId'],
    ['writes numbers and booleans as text', { page: 0, size: 20, unreadOnly: false }, 'page=0&size=20&unreadOnly=false'],
    ['repeats the key for each list element', { status: ['PENDING', 'CONFIRMED'] }, 'status=PENDING&status=CONFIRMED'],
    ['skips undefined list elements', { id: ['a', undefined, 'b'] }, 'id=a&id=b'],
    ['writes an empty list as nothing', { ids: [] }, ''],
    ['encodes reserved characters', { search: 'Mèo & chó', 'a b': '1+1=2' }, 'search=M%C3%A8o%20%26%20ch%C3%B3&a%20b=1%2B1%3D2'],
    ['writes dates as ISO instants', { dateFrom: new Date(Date.UTC(2025, 0, 2, 3, 4, 5)) }, 'dateFrom=2025-01-02T03%3A04%3A05.000Z'],
  ])('%s', (_name, query, expected) => {
    expect(buildQueryString(query)).toBe(expected)
  })
})

describe('withQuery', () => {
  it.each<[string, QueryParams | undefined, string]>([
    ['/api/v1/x', { a: 1 }, '/api/v1/x?a=1'],
    ['/api/v1/x?k=1', { a: 1 }, '/api/v1/x?k=1&a=1'],
    ['/api/v1/x', { a: undefined }, '/api/v1/x'],
    ['/api/v1/x', undefined, '/api/v1/x'],
  ])('%s with %j gives %s', (url, query, expected) => {
    expect(withQuery(url, query)).toBe(expected)
  })
})

describe('joinBaseUrl', () => {
  it.each<[string | undefined, string, string]>([
    ['https://api.clinic.test', '/api/v1/provider', 'https://api.clinic.test/api/v1/provider'],
    ['https://api.clinic.test/', '/api/v1/provider', 'https://api.clinic.test/api/v1/provider'],
    ['https://api.clinic.test/root', 'api/v1/provider', 'https://api.clinic.test/root/api/v1/provider'],
    ['', '/api/v1/provider', '/api/v1/provider'],
    [undefined, '/v1/provider', '/api/v1/provider'],
    ['/api', '/apiary', '/api/apiary'],
    ['https://api.clinic.test', 'https://other.test/x', 'https://other.test/x'],
  ])('base %j and path %s give %s', (base, path, expected) => {
    expect(joinBaseUrl(base, path)).toBe(expected)
  })
})
