// Prints the memory benchmark's table from its JSON lines: for each round the load, both totals
// (RSS and PSS of all processes, MiB) after lap 1 and after the last lap, the ratio of the
// application's PSS to the bare view's after the last lap, and the growth from lap 2 to the last
// lap; then each process's share after the last lap of the last round.
//   node summary.mjs <results>
import { readFileSync } from 'node:fs';

const all = readFileSync(process.argv[2], 'utf8').trim().split('\n').map((line) => JSON.parse(line));
// The measure taken after the walk's rest (no script run by the driver) stands beside the laps.
const lines = all.filter((l) => !l.rest);
const rests = all.filter((l) => l.rest);
const mib = (kib) => Math.round(kib / 1024);
const rounds = [...new Set(lines.map((l) => l.round))];

console.log('| round | load | app RSS / PSS, lap 1 | app RSS / PSS, last lap | bare RSS / PSS, last lap | app / bare PSS | app PSS lap 2 → last | app / bare PSS at rest |');
console.log('|---|---|---|---|---|---|---|---|');
const atRest = (round) => {
  const rest = rests.find((l) => l.round === round);
  return rest ? `${mib(rest.app.total.pss)} / ${mib(rest.bare.total.pss)} = ${(rest.app.total.pss / rest.bare.total.pss).toFixed(2)}` : '–';
};
for (const round of rounds) {
  const laps = lines.filter((l) => l.round === round).sort((a, b) => a.lap - b.lap);
  const first = laps.find((l) => l.lap === 1) ?? laps[0];
  const second = laps.find((l) => l.lap === 2) ?? first;
  const last = laps[laps.length - 1];
  const loads = laps.map((l) => Number(l.load.split(' ')[0]));
  const ratio = (last.app.total.pss / last.bare.total.pss).toFixed(2);
  const growth = mib(last.app.total.pss - second.app.total.pss);
  console.log(
    `| ${round} | ${Math.min(...loads).toFixed(0)}–${Math.max(...loads).toFixed(0)} | ${mib(first.app.total.rss)} / ${mib(first.app.total.pss)} | ` +
      `${mib(last.app.total.rss)} / ${mib(last.app.total.pss)} | ${mib(last.bare.total.rss)} / ${mib(last.bare.total.pss)} | ${ratio} | ${growth >= 0 ? '+' : ''}${growth} MiB (lap ${second.lap} → ${last.lap}) | ${atRest(round)} |`,
  );
}

const last = lines[lines.length - 1];
console.log('\nEach process after the last lap (RSS / PSS / private dirty, MiB):');
for (const side of ['app', 'bare']) {
  for (const [name, m] of Object.entries(last[side].each)) {
    console.log(`  ${side} ${name}: ${mib(m.rss)} / ${mib(m.pss)} / ${mib(m.privateDirty)}`);
  }
}
console.log('\nPSS of all processes lap by lap (MiB):');
for (const round of rounds) {
  const laps = lines.filter((l) => l.round === round).sort((a, b) => a.lap - b.lap);
  console.log(`  round ${round} app:  ${laps.map((l) => mib(l.app.total.pss)).join(' ')}`);
  console.log(`  round ${round} bare: ${laps.map((l) => mib(l.bare.total.pss)).join(' ')}`);
}

console.log('\nWeb content processes by kind of mapping, last round (RSS / PSS / private dirty, MiB):');
const lastRound = lines.filter((l) => l.round === rounds[rounds.length - 1] && l.webProcesses);
for (const line of lastRound) {
  for (const [process, kinds] of Object.entries(line.webProcesses)) {
    console.log(`  lap ${line.lap}, ${process}:`);
    const sorted = Object.entries(kinds).sort(([, a], [, b]) => b.pss - a.pss);
    for (const [kind, m] of sorted) console.log(`    ${kind}: ${mib(m.rss)} / ${mib(m.pss)} / ${mib(m.privateDirty)}`);
  }
}
