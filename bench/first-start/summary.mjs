// Prints the medians of the first-start benchmark from its JSON lines (one a start, in pairs:
// the bare web view, then the application) and the median of each pair's ratio of the
// application's usable sign-in form to the bare first paint.
import { readFileSync } from 'node:fs';

const lines = readFileSync(process.argv[2], 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
const median = (values) => {
  const sorted = values.filter(Number.isFinite).sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const bare = lines.filter((line) => line.program === 'bare');
const app = lines.filter((line) => line.program === 'app');
const ratios = [];
for (let i = 0; i + 1 < lines.length; i++) {
  if (lines[i].program === 'bare' && lines[i + 1].program === 'app') ratios.push(lines[i + 1].usableMs / lines[i].firstPaintMs);
}
const ms = (value) => `${Math.round(value)} ms`.padStart(9);
console.log(`starts: ${bare.length} bare, ${app.length} application`);
console.log(`bare web view     navigation ${ms(median(bare.map((l) => l.navigationMs)))}   first paint ${ms(median(bare.map((l) => l.firstPaintMs)))}`);
console.log(
  `application       navigation ${ms(median(app.map((l) => l.navigationMs)))}   first paint ${ms(median(app.map((l) => l.firstPaintMs)))}` +
    `   closing script ${ms(median(app.map((l) => l.closingScriptMs)))}   usable sign-in form ${ms(median(app.map((l) => l.usableMs)))}`,
);
const ready = app.map((l) => l.marksMs?.['pelmora:splash-dismiss-requested']);
console.log(`  the page ready (it asks the splash to go)      ${ms(median(ready))}`);
console.log(
  `  from the closing script to the usable form: ${ms(median(app.map((l) => l.usableMs - l.closingScriptMs)))}` +
    ' (the splash stays 1610 ms after the closing script, then fades from the next frame for 300 ms)',
);
console.log(`usable form / bare first paint: ${median(ratios).toFixed(2)} (median of ${ratios.length} pairs)`);
