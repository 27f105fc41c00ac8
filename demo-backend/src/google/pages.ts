import type { DemoGoogleAccount } from './idToken.ts'

export function escapeHtml(text: string): string {
  return text
    .replaceAll('&', '&amp;')
    .replaceAll('<', '&lt;')
    .replaceAll('>', '&gt;')
    .replaceAll('"', '&quot;')
    .replaceAll("'", '&#39;')
}

const STYLE = `
  body { margin: 0; min-height: 100vh; display: flex; align-items: center; justify-content: center;
         font-family: system-ui, sans-serif; background: #f0f4f9; color: #1f1f1f; }
  main { background: #fff; border-radius: 28px; padding: 36px 40px; width: min(420px, 90vw); }
  h1 { font-size: 1.5rem; font-weight: 400; margin: 0 0 4px; }
  p.lead { margin: 0 0 24px; color: #444746; }
  ul { list-style: none; margin: 0; padding: 0; }
  a.account { display: flex; gap: 12px; align-items: center; padding: 12px 8px; border-top: 1px solid #e3e3e3;
              color: inherit; text-decoration: none; }
  a.account:hover { background: #f3f6fc; }
  .avatar { width: 32px; height: 32px; border-radius: 50%; background: #0f9f8f; color: #fff; display: flex;
            align-items: center; justify-content: center; font-weight: 600; overflow: hidden; flex: none; }
  .avatar img { width: 100%; height: 100%; object-fit: cover; }
  .email { color: #444746; font-size: 0.875rem; }
  a.deny { display: inline-block; margin-top: 20px; color: #0b57d0; }
  .banner { font-size: 0.75rem; color: #80868b; margin-top: 24px; }
`

function page(title: string, body: string): string {
  return `<!doctype html>
<html lang="vi">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<style>${STYLE}</style>
</head>
<body>
<main>
${body}
<p class="banner">Trang đăng nhập Google giả lập của máy chủ demo Clinora.</p>
</main>
</body>
</html>
`
}

function avatar(account: DemoGoogleAccount): string {
  const picture = account.picture
  if (/^(https?:\/\/|\/)/.test(picture)) return `<span class="avatar"><img src="${escapeHtml(picture)}" alt=""></span>`
  const initial = (account.name.trim() || account.email).charAt(0).toUpperCase()
  return `<span class="avatar">${escapeHtml(initial)}</span>`
}

export interface AccountChooserModel {
  accounts: { account: DemoGoogleAccount; href: string }[]
  denyHref: string
}

/** Google-like "choose an account" page; every choice is a plain link. */
export function renderAccountChooser(model: AccountChooserModel): string {
  const items = model.accounts
    .map(
      ({ account, href }) => `<li><a class="account" href="${escapeHtml(href)}" data-email="${escapeHtml(account.email)}">
${avatar(account)}
<span><span class="name">${escapeHtml(account.name)}</span><br>
<span class="email">${escapeHtml(account.email)}</span></span>
</a></li>`,
    )
    .join('\n')
  return page(
    'Đăng nhập - Tài khoản Google',
    `<h1>Chọn tài khoản</h1>
<p class="lead">để tiếp tục tới Clinora</p>
<ul>
${items}
</ul>
<a class="deny" href="${escapeHtml(model.denyHref)}">Hủy</a>`,
  )
}

export function renderErrorPage(error: string, description: string): string {
  return page(
    'Lỗi ủy quyền',
    `<h1>Lỗi 400: ${escapeHtml(error)}</h1>
<p class="lead">${escapeHtml(description)}</p>`,
  )
}
