import { mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h, ref } from 'vue'
import { GSI_LOADER_ID } from '../config/runtimeConfigTypes'
import { loadGoogleIdentityScript, useGoogleSignInButton, type GoogleIdentityApi } from './googleIdentity'

function mountButton(onCredential = vi.fn()) {
  let status!: ReturnType<typeof useGoogleSignInButton>['status']
  const Host = defineComponent({
    setup() {
      const target = ref<HTMLElement | null>(null)
      status = useGoogleSignInButton({ target, clientId: () => 'web-client', width: 360, onCredential }).status
      return () => h('div', { ref: target })
    },
  })
  const wrapper = mount(Host)
  return { wrapper, status: () => status.value, onCredential }
}

function fakeLibrary(initialize: GoogleIdentityApi['initialize'] = () => {}) {
  const api = {
    initialize: vi.fn<GoogleIdentityApi['initialize']>(initialize),
    renderButton: vi.fn<GoogleIdentityApi['renderButton']>(),
  }
  window.google = { accounts: { id: api } }
  return api
}

describe('useGoogleSignInButton', () => {
  beforeEach(() => {
    vi.useFakeTimers()
    delete window.google
  })
  afterEach(() => {
    vi.useRealTimers()
    delete window.google
    vi.restoreAllMocks()
  })

  it('waits for the library, then renders the button and passes credentials on', () => {
    const { status, onCredential, wrapper } = mountButton()
    vi.advanceTimersByTime(1000)
    expect(status()).toBe('loading')

    const api = fakeLibrary()
    vi.advanceTimersByTime(100)
    expect(status()).toBe('ready')
    expect(api.initialize).toHaveBeenCalledWith({ client_id: 'web-client', callback: expect.any(Function) })
    expect(api.renderButton).toHaveBeenCalledWith(wrapper.element, {
      theme: 'outline',
      size: 'large',
      shape: 'rectangular',
      width: 360,
      text: 'signin_with',
    })
    api.initialize.mock.calls[0]![0].callback({ credential: 'id-token' })
    expect(onCredential).toHaveBeenCalledWith('id-token')
  })

  it('gives up after fifty checks', () => {
    const { status } = mountButton()
    vi.advanceTimersByTime(4900)
    expect(status()).toBe('loading')
    vi.advanceTimersByTime(100)
    expect(status()).toBe('failed')
    fakeLibrary()
    vi.advanceTimersByTime(1000)
    expect(status()).toBe('failed')
  })

  it('fails when initialising throws, and logs it', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    fakeLibrary(() => {
      throw new Error('bad client id')
    })
    const { status } = mountButton()
    vi.advanceTimersByTime(100)
    expect(status()).toBe('failed')
    expect(error).toHaveBeenCalledWith('Failed to initialize Google Sign-In:', expect.any(Error))
  })

  it('stops checking once the page is left', () => {
    const { wrapper, status } = mountButton()
    wrapper.unmount()
    const api = fakeLibrary()
    vi.advanceTimersByTime(1000)
    expect(api.initialize).not.toHaveBeenCalled()
    expect(status()).toBe('loading')
  })
})

describe('loadGoogleIdentityScript', () => {
  const src = 'http://127.0.0.1:8787/google/gsi/client'
  // A document of its own, which never fetches the scripts added to it.
  let doc: Document
  const scriptsWithSrc = () => Array.from(doc.scripts).filter((script) => script.getAttribute('src') === src)

  beforeEach(() => {
    doc = document.implementation.createHTMLDocument('')
  })
  afterEach(() => {
    delete window.google
  })

  function addScript(attributes: Record<string, string>): void {
    const script = doc.createElement('script')
    for (const [name, value] of Object.entries(attributes)) script.setAttribute(name, value)
    doc.head.append(script)
  }
  const addLoader = (): void => addScript({ id: GSI_LOADER_ID, 'data-src': src })

  it.each([
    ['the start document has no loader', () => {}, 0],
    ['the library is already there', () => (addLoader(), fakeLibrary()), 0],
    ['the script is already on its way (browser)', () => (addLoader(), addScript({ src })), 1],
    ['nothing has asked for it yet (desktop shell)', addLoader, 1],
  ])('when %s, leaves one request at most', (_case, arrange, expected) => {
    arrange()
    loadGoogleIdentityScript(doc)
    loadGoogleIdentityScript(doc)
    expect(scriptsWithSrc()).toHaveLength(expected)
  })
})
