/**
 * Browser script that stands in for Google's web sign-in button library. It
 * offers the same small surface the portal uses (`google.accounts.id.initialize`
 * and `renderButton`): the button opens a chooser of the demo accounts and the
 * chosen one is handed to the callback as `{ credential }`, an ID token minted
 * by the demo backend for the page's client id.
 */
export const GSI_CLIENT_SCRIPT = String.raw`(() => {
  const script = document.currentScript;
  const origin = script && script.src ? new URL(script.src).origin : '';
  let settings = null;

  const el = (tag, style, text) => {
    const node = document.createElement(tag);
    if (style) node.style.cssText = style;
    if (text !== undefined) node.textContent = text;
    return node;
  };

  async function chooseAccount() {
    const response = await fetch(origin + '/google/gsi/accounts');
    const accounts = await response.json();
    return new Promise((resolve) => {
      const backdrop = el('div', 'position:fixed;inset:0;background:rgba(15,23,42,.45);display:flex;align-items:center;justify-content:center;z-index:2147483647;font-family:system-ui,sans-serif');
      const card = el('div', 'background:#fff;border-radius:12px;padding:20px;width:340px;box-shadow:0 10px 30px rgba(0,0,0,.25)');
      card.setAttribute('role', 'dialog');
      card.setAttribute('aria-label', 'Chọn tài khoản Google (demo)');
      card.appendChild(el('div', 'font-weight:600;margin-bottom:12px;color:#0f172a', 'Chọn tài khoản (Google demo)'));
      for (const account of accounts) {
        const button = el('button', 'display:block;width:100%;text-align:left;padding:10px 12px;margin:4px 0;border:1px solid #e2e8f0;border-radius:8px;background:#fff;cursor:pointer;color:#0f172a');
        button.type = 'button';
        button.dataset.email = account.email;
        button.appendChild(el('div', 'font-weight:600', account.name));
        button.appendChild(el('div', 'font-size:12px;color:#64748b', account.email));
        button.addEventListener('click', () => { backdrop.remove(); resolve(account.email); });
        card.appendChild(button);
      }
      const cancel = el('button', 'margin-top:8px;padding:6px 10px;border:none;background:none;color:#64748b;cursor:pointer', 'Hủy');
      cancel.type = 'button';
      cancel.addEventListener('click', () => { backdrop.remove(); resolve(null); });
      card.appendChild(cancel);
      backdrop.appendChild(card);
      document.body.appendChild(backdrop);
    });
  }

  async function signIn() {
    if (!settings) return;
    const email = await chooseAccount();
    if (!email) return;
    const response = await fetch(origin + '/google/gsi/credential', {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ email, clientId: settings.client_id }),
    });
    if (!response.ok) {
      console.error('Google demo sign-in failed:', response.status, await response.text());
      return;
    }
    const { credential } = await response.json();
    settings.callback({ credential, select_by: 'btn' });
  }

  function renderButton(parent, options) {
    const width = options && options.width ? Number(options.width) : 300;
    const label = options && options.text === 'signup_with' ? 'Đăng ký bằng Google' : 'Đăng nhập bằng Google';
    const button = el('button', 'display:flex;align-items:center;justify-content:center;gap:10px;height:44px;border:1px solid #dadce0;border-radius:4px;background:#fff;color:#3c4043;font:500 14px system-ui,sans-serif;cursor:pointer;max-width:100%;width:' + width + 'px');
    button.type = 'button';
    button.dataset.testid = 'gsi-button';
    const mark = el('span', 'font-weight:700;color:#4285f4', 'G');
    button.appendChild(mark);
    button.appendChild(el('span', '', label));
    button.addEventListener('click', () => { void signIn(); });
    parent.replaceChildren(button);
  }

  window.google = window.google || {};
  window.google.accounts = window.google.accounts || {};
  window.google.accounts.id = {
    initialize(config) { settings = config; },
    renderButton,
    prompt() {},
    disableAutoSelect() {},
    cancel() {},
  };
})();
`
