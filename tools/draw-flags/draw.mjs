// Draws the flags of the language menu as PNG files: each flag is written as SVG here and
// rendered by resvg. Run `npm ci && npm run draw` in this folder; the images land in
// web/static/images/languages/.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Resvg } from '@resvg/resvg-js';

// 7:5, the shape of the menu's flag box (1.75rem x 1.25rem); drawn at a size that stays sharp at
// twice that on high-density screens.
const W = 168;
const H = 120;
const out = join(import.meta.dirname, '..', '..', 'web', 'static', 'images', 'languages');

const rect = (x, y, w, h, fill) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${fill}"/>`;
const vertical = (...colours) => colours.map((c, i) => rect((i * W) / colours.length, 0, W / colours.length + 0.5, H, c)).join('');
const horizontal = (...colours) => colours.map((c, i) => rect(0, (i * H) / colours.length, W, H / colours.length + 0.5, c)).join('');

// A Nordic cross given in the flag's own units: the widths of the columns and of the rows, with
// the cross in the second column and row.
function nordic(background, crosses, columns, rows) {
  const unitX = W / columns.reduce((a, b) => a + b, 0);
  const unitY = H / rows.reduce((a, b) => a + b, 0);
  let parts = rect(0, 0, W, H, background);
  for (const { colour, inset } of crosses) {
    const x = (columns[0] + inset) * unitX;
    const y = (rows[0] + inset) * unitY;
    const width = (columns[1] - 2 * inset) * unitX;
    const height = (rows[1] - 2 * inset) * unitY;
    parts += rect(x, 0, width, H, colour) + rect(0, y, W, height, colour);
  }
  return parts;
}

function star(cx, cy, outer) {
  const inner = outer * 0.382;
  const points = [];
  for (let i = 0; i < 10; i++) {
    const radius = i % 2 === 0 ? outer : inner;
    const angle = -Math.PI / 2 + (i * Math.PI) / 5;
    points.push(`${(cx + radius * Math.cos(angle)).toFixed(2)},${(cy + radius * Math.sin(angle)).toFixed(2)}`);
  }
  return `<polygon points="${points.join(' ')}" fill="#fff"/>`;
}

const unionFlag = `<svg viewBox="0 0 60 30" width="${W}" height="${H}" preserveAspectRatio="xMidYMid slice">
  <rect width="60" height="30" fill="#012169"/>
  <path d="M0,0 L60,30 M60,0 L0,30" stroke="#fff" stroke-width="6"/>
  <path d="M0,0 L60,30 M60,0 L0,30" stroke="#C8102E" stroke-width="2"/>
  <path d="M30,0 V30 M0,15 H60" stroke="#fff" stroke-width="10"/>
  <path d="M30,0 V30 M0,15 H60" stroke="#C8102E" stroke-width="6"/>
</svg>`;

function starsAndStripes() {
  let parts = '';
  for (let i = 0; i < 13; i++) parts += `<rect y="${(i * 100) / 13}" width="190" height="${100 / 13 + 0.2}" fill="${i % 2 ? '#fff' : '#B22234'}"/>`;
  const cantonW = 76;
  const cantonH = (7 * 100) / 13;
  const left = 190 - cantonW;
  const top = 100 - cantonH;
  parts += `<rect x="${left}" y="${top}" width="${cantonW}" height="${cantonH}" fill="#3C3B6E"/>`;
  const dx = cantonW / 12;
  const dy = cantonH / 10;
  for (let row = 0; row < 9; row++) {
    const count = row % 2 === 0 ? 6 : 5;
    for (let col = 0; col < count; col++) {
      const x = row % 2 === 0 ? (2 * col + 1) * dx : (2 * col + 2) * dx;
      parts += star(left + x, top + (row + 1) * dy, 3.1);
    }
  }
  return `<svg viewBox="0 0 190 100" width="${W}" height="${H}" preserveAspectRatio="xMaxYMax slice">${parts}</svg>`;
}

// English: the British flag above the diagonal, the American one below it. The stripes read the
// same from either end, so the American canton is drawn at the lower right, where it stays visible.
const english = `<defs>
    <clipPath id="upper"><polygon points="0,0 ${W},0 0,${H}"/></clipPath>
    <clipPath id="lower"><polygon points="${W},0 ${W},${H} 0,${H}"/></clipPath>
  </defs>
  <g clip-path="url(#upper)">${unionFlag}</g>
  <g clip-path="url(#lower)">${starsAndStripes()}</g>
  <line x1="${W}" y1="0" x2="0" y2="${H}" stroke="#fff" stroke-width="2"/>`;

// Portugal: green and red with the armillary sphere and shield, simplified to what reads at menu size.
const portugal = `${rect(0, 0, W * 0.4, H, '#006600')}${rect(W * 0.4, 0, W * 0.6, H, '#FF0000')}
  <circle cx="${W * 0.4}" cy="${H / 2}" r="${H * 0.25}" fill="none" stroke="#FFE900" stroke-width="${H * 0.06}"/>
  <path d="M${W * 0.4 - H * 0.14},${H / 2 - H * 0.16} h${H * 0.28} v${H * 0.17} a${H * 0.14},${H * 0.15} 0 0 1 -${H * 0.28},0 z" fill="#fff" stroke="#FF0000" stroke-width="${H * 0.035}"/>`;

const flags = {
  'united-kingdom-usa': english,
  italy: vertical('#009246', '#FFFFFF', '#CE2B37'),
  germany: horizontal('#000000', '#DD0000', '#FFCE00'),
  france: vertical('#0055A4', '#FFFFFF', '#EF4135'),
  spain: horizontal('#AA151B', '#F1BF00', '#F1BF00', '#AA151B'),
  netherlands: horizontal('#AE1C28', '#FFFFFF', '#21468B'),
  portugal,
  sweden: nordic('#006AA7', [{ colour: '#FECC02', inset: 0 }], [5, 2, 9], [4, 2, 4]),
  poland: horizontal('#FFFFFF', '#DC143C'),
  norway: nordic(
    '#BA0C2F',
    [
      { colour: '#FFFFFF', inset: 0 },
      { colour: '#00205B', inset: 1 },
    ],
    [6, 4, 12],
    [6, 4, 6],
  ),
  danish: nordic('#C8102E', [{ colour: '#FFFFFF', inset: 0 }], [12, 4, 21], [12, 4, 12]),
};

mkdirSync(out, { recursive: true });
for (const [name, body] of Object.entries(flags)) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">${body}</svg>`;
  const png = new Resvg(svg, { fitTo: { mode: 'width', value: W } }).render().asPng();
  writeFileSync(join(out, `${name}.png`), png);
  console.log(`${name}.png ${png.length} bytes`);
}
