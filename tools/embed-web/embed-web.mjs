#!/usr/bin/env node
// Turns a directory of built web files into a C++ source that implements an asset provider:
// every file Brotli-compressed, placed by a perfect hash (one hash, one probe), with the sorted
// hash sources of every script file and the inline-script hash sources of "/index.html".
//
//   node embed-web.mjs <web-dir> <out.cpp> <qualified::function_name> [fallback-dir]
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, statSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const [wanted, out, qualified, fallback] = process.argv.slice(2);
if (!wanted || !out || !qualified) {
  console.error('usage: embed-web.mjs <web-dir> <out.cpp> <qualified::function_name> [fallback-dir]');
  process.exit(2);
}
let dir = wanted;
if (!existsSync(join(wanted, 'index.html')) && fallback) {
  console.warn(`embed-web: ${wanted} holds no built web interface; embedding ${fallback}`);
  dir = fallback;
}

const MASK = (1n << 64n) - 1n;

function mix(h) {
  h ^= h >> 30n;
  h = (h * 0xbf58476d1ce4e5b9n) & MASK;
  h ^= h >> 27n;
  h = (h * 0x94d049bb133111ebn) & MASK;
  h ^= h >> 31n;
  return h;
}

// Must equal asset_path_hash and asset_slot in native/shell/embedded_asset_table.cpp.
function pathHash(key, path) {
  let h = key ^ 0xcbf29ce484222325n;
  for (const byte of Buffer.from(path, 'utf8')) {
    h ^= BigInt(byte);
    h = (h * 0x100000001b3n) & MASK;
  }
  const full = mix(h);
  return {
    g: Number(full >> 32n),
    f1: Number(full & 0xffffffffn),
    f2: Number(mix(full ^ 0x9e3779b97f4a7c15n) & 0xffffffffn),
  };
}

function slotOf(hash, d1, d2, n) {
  return ((d2 + Math.imul(hash.f1, d1) + hash.f2) >>> 0) % n;
}

// Hash-and-displace: buckets of about five keys, largest first, each given the first
// displacement pair that puts all of its keys into free slots.
function buildTable(paths) {
  const n = paths.length;
  const bucketCount = Math.max(1, Math.ceil(n / 5));
  for (let attempt = 0; attempt < 1000; attempt++) {
    const key = mix(BigInt(attempt + 1) * 0x9e3779b97f4a7c15n & MASK);
    const hashes = paths.map((p) => pathHash(key, p));
    const buckets = Array.from({ length: bucketCount }, (_, i) => ({ index: i, keys: [] }));
    hashes.forEach((h, i) => buckets[h.g % bucketCount].keys.push(i));
    buckets.sort((a, b) => b.keys.length - a.keys.length);
    const slots = new Array(n).fill(-1);
    const displacements = new Array(bucketCount).fill(null).map(() => [0, 0]);
    let placedAll = true;
    for (const bucket of buckets) {
      if (bucket.keys.length === 0) continue;
      let placed = false;
      search: for (let d1 = 0; d1 < n && !placed; d1++) {
        for (let d2 = 0; d2 < n; d2++) {
          const taken = new Set();
          let ok = true;
          for (const k of bucket.keys) {
            const s = slotOf(hashes[k], d1, d2, n);
            if (slots[s] !== -1 || taken.has(s)) { ok = false; break; }
            taken.add(s);
          }
          if (!ok) continue;
          for (const k of bucket.keys) slots[slotOf(hashes[k], d1, d2, n)] = k;
          displacements[bucket.index] = [d1, d2];
          placed = true;
          break search;
        }
      }
      if (!placed) { placedAll = false; break; }
    }
    if (placedAll) return { key, displacements, slots };
  }
  throw new Error('no perfect hash found');
}

function walk(root) {
  const files = [];
  const visit = (d) => {
    for (const name of readdirSync(d).sort()) {
      const full = join(d, name);
      if (statSync(full).isDirectory()) visit(full);
      else files.push(full);
    }
  };
  visit(root);
  return files;
}

const hashSource = (content) => `'sha256-${createHash('sha256').update(content).digest('base64')}'`;

function inlineScripts(html) {
  const scripts = [];
  const pattern = /<script\b([^>]*)>([\s\S]*?)<\/script\s*>/gi;
  for (const match of html.matchAll(pattern)) {
    if (/\bsrc\s*=/i.test(match[1])) continue;
    scripts.push(match[2]);
  }
  return scripts;
}

function cString(buffer) {
  let text = '';
  let line = '';
  for (const byte of buffer) {
    line += '\\' + byte.toString(8).padStart(3, '0');
    if (line.length >= 120) { text += `    "${line}"\n`; line = ''; }
  }
  if (line.length || !text.length) text += `    "${line}"\n`;
  return text;
}

const cQuote = (s) => JSON.stringify(s);

const files = walk(dir).map((full) => ({
  path: '/' + relative(dir, full).split(sep).join('/'),
  content: readFileSync(full),
}));
const scriptHashes = files
  .filter((f) => /\.m?js$/.test(f.path))
  .map((f) => hashSource(f.content))
  .sort();
const pages = files
  .filter((f) => f.path === '/index.html')
  .map((f) => ({ path: f.path, hashes: inlineScripts(f.content.toString('utf8')).map((s) => hashSource(Buffer.from(s, 'utf8'))) }))
  .filter((p) => p.hashes.length > 0);

const table = files.length ? buildTable(files.map((f) => f.path)) : { key: 0n, displacements: [[0, 0]], slots: [] };

const names = qualified.split('::');
const fn = names.pop();
let src = `// Generated by tools/embed-web/embed-web.mjs from the built web files. Do not edit.\n`;
src += `#include <array>\n#include <memory>\n#include <string_view>\n#include <utility>\n\n`;
src += `#include "shell/embedded_asset_table.hpp"\n\nnamespace {\n\nusing namespace std::string_view_literals;\n\n`;
table.slots.forEach((fileIndex, slot) => {
  const f = files[fileIndex];
  // A window fitted to the file keeps small files fast to compress; large media need no effort.
  const quality = f.content.length > 1 << 20 ? 5 : 9;
  const window = Math.max(10, Math.min(24, Math.ceil(Math.log2(f.content.length + 1)) + 1));
  const compressed = brotliCompressSync(f.content, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: quality,
      [constants.BROTLI_PARAM_LGWIN]: window,
      [constants.BROTLI_PARAM_SIZE_HINT]: f.content.length,
    },
  });
  f.compressed = compressed;
  src += `const char k_data_${slot}[] =\n${cString(compressed)};\n`;
});
src += `\nconst std::pair<std::uint32_t, std::uint32_t> k_displacements[] = {\n`;
for (const [d1, d2] of table.displacements) src += `    { ${d1}u, ${d2}u },\n`;
src += `};\n\nconst pelmora::shell::EmbeddedAsset k_entries[] = {\n`;
table.slots.forEach((fileIndex, slot) => {
  const f = files[fileIndex];
  src += `    { ${cQuote(f.path)}sv, reinterpret_cast<const unsigned char*>(k_data_${slot}), ${f.compressed.length}u, ${f.content.length}u },\n`;
});
src += `};\n\nconst std::string_view k_script_hashes[] = {\n`;
for (const h of scriptHashes) src += `    ${cQuote(h)}sv,\n`;
src += `    ""sv, // keeps the array non-empty\n};\n\n`;
pages.forEach((p, i) => {
  src += `const std::string_view k_page_${i}[] = {\n`;
  for (const h of p.hashes) src += `    ${cQuote(h)}sv,\n`;
  src += `};\n`;
});
src += `const pelmora::shell::EmbeddedPageHashes k_pages[] = {\n`;
pages.forEach((p, i) => { src += `    { ${cQuote(p.path)}sv, k_page_${i} },\n`; });
src += `    { ""sv, {} },\n};\n\n}  // namespace\n\n`;
if (names.length) src += `namespace ${names.join('::')} {\n\n`;
src += `std::shared_ptr<const pelmora::shell::AssetProvider> ${fn}()\n{\n`;
src += `    static const auto provider = pelmora::shell::make_embedded_asset_provider(pelmora::shell::EmbeddedTableData {\n`;
src += `        0x${table.key.toString(16)}ULL,\n        k_displacements,\n`;
src += `        std::span<const pelmora::shell::EmbeddedAsset>(k_entries, ${files.length}),\n`;
src += `        std::span<const std::string_view>(k_script_hashes, ${scriptHashes.length}),\n`;
src += `        std::span<const pelmora::shell::EmbeddedPageHashes>(k_pages, ${pages.length}),\n    });\n    return provider;\n}\n`;
if (names.length) src += `\n}  // namespace ${names.join('::')}\n`;

mkdirSync(dirname(out), { recursive: true });
writeFileSync(out, src);
