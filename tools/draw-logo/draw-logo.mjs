#!/usr/bin/env node
// Draws the application icon web/static/PelmoraLogoImage.png from the brand artwork that the logo
// component and the splash share: the mark on a white rounded square, 512 x 512.
//
//   node tools/draw-logo/draw-logo.mjs     (needs rsvg-convert: Debian's librsvg2-bin)
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const web = fileURLToPath(new URL("../../web/", import.meta.url));
const art = JSON.parse(
  readFileSync(
    `${web}src/lib/components/shell/pelmora-logo/artwork.json`,
    "utf8",
  ),
);
const ink = "#242430";

const mark = [
  `<circle cx="${art.eye.cx}" cy="${art.eye.cy}" r="${art.markRadius}" fill="${ink}"/>`,
  ...art.rows.map(
    (row) =>
      `<circle cx="${row.dot.cx}" cy="${row.dot.cy}" r="${art.markRadius}" fill="${art.orange}"/>`,
  ),
  ...art.rows.map(
    (row) =>
      `<path d="${row.line}" fill="none" stroke="${art.orange}" stroke-width="${art.strokeWidth}" stroke-linecap="round"/>`,
  ),
  `<path d="${art.body}" fill="none" stroke="${ink}" stroke-width="${art.strokeWidth}" stroke-linecap="round" stroke-linejoin="round"/>`,
].join("");

// The mark is drawn at 80 % inside the square so that the rounded corners never cut it.
const svg =
  `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">` +
  `<rect width="512" height="512" rx="112" fill="#ffffff"/>` +
  `<g transform="translate(51.2 51.2) scale(0.8)">${mark}</g></svg>`;

execFileSync(
  "rsvg-convert",
  ["--format=png", "--output", `${web}static/PelmoraLogoImage.png`],
  { input: svg },
);
