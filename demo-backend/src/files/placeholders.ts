import { createHash } from 'node:crypto'

const PALETTES = [
  ['#0F9F8F', '#CCFBF1'],
  ['#F59E0B', '#FEF3C7'],
  ['#6366F1', '#E0E7FF'],
  ['#EC4899', '#FCE7F3'],
  ['#16A34A', '#DCFCE7'],
] as const

/** A picture standing in for a photo an owner attached: a paw print on a colour chosen by the name. */
export function placeholderPhoto(name: string): string {
  const index = createHash('sha1').update(name).digest()[0] ?? 0
  const [ink, paper] = PALETTES[index % PALETTES.length] ?? PALETTES[0]
  const toe = (cx: number, cy: number) => `<ellipse cx="${cx}" cy="${cy}" rx="46" ry="60" fill="${ink}"/>`
  return `<svg xmlns="http://www.w3.org/2000/svg" width="960" height="720" viewBox="0 0 960 720">
<rect width="960" height="720" fill="${paper}"/>
<g opacity="0.85">${toe(335, 305)}${toe(428, 222)}${toe(532, 222)}${toe(625, 305)}
<path d="M480 330c-90 0-170 90-170 160 0 50 45 75 100 65 30-5 50-15 70-15s40 10 70 15c55 10 100-15 100-65 0-70-80-160-170-160z" fill="${ink}"/></g>
<text x="480" y="650" font-family="sans-serif" font-size="36" text-anchor="middle" fill="${ink}">${name}</text>
</svg>`
}

/** A one-page PDF with a line of text, standing in for a document an owner attached. */
export function placeholderDocument(title: string): Buffer {
  const text = title.replace(/[^A-Za-z0-9 .,-]/g, ' ')
  const stream = `BT /F1 24 Tf 72 760 Td (${text}) Tj ET`
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>',
    `<< /Length ${stream.length} >>\nstream\n${stream}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ]
  let pdf = '%PDF-1.4\n'
  const offsets: number[] = []
  objects.forEach((body, index) => {
    offsets.push(pdf.length)
    pdf += `${index + 1} 0 obj\n${body}\nendobj\n`
  })
  const xref = pdf.length
  pdf += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`
  for (const offset of offsets) pdf += `${String(offset).padStart(10, '0')} 00000 n \n`
  pdf += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`
  return Buffer.from(pdf, 'latin1')
}
