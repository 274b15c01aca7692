// Prints the pre-check benchmark's figures from the page's rounds, each paired with a run of the
// native measures (Google Benchmark's JSON) made right after it, and whether the goals are met:
//   the page's share (the report on its thread) is at most 10 % of the whole pre-check, and
//   the whole is at most 1.1 x the validation's goal, 1.1 x max(decode, inference) + probes.
// Ratios are taken round by round and their median printed: the machine may be shared, and a
// figure measured minutes away from its partner would compare two different loads.
import { readFileSync } from 'node:fs';

const [pageFile] = process.argv.slice(2);
const rounds = JSON.parse(readFileSync(pageFile, 'utf8'));

// One figure of a native run, in milliseconds.
const ms = (native, name) => {
  const run = native.benchmarks.find((b) => b.name.startsWith(name) && b.run_type !== 'aggregate');
  if (!run) throw new Error(`no ${name} in a native run`);
  const scale = { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[run.time_unit];
  return run.real_time * scale;
};
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const figures = rounds.map((r) => {
  const decode = ms(r.native, 'BM_BareDecode');
  const inference = ms(r.native, 'BM_BareInference');
  const probes = ms(r.native, 'BM_MotionProbes');
  const validation = ms(r.native, 'BM_Validation');
  const whole = r.callMs + r.reportMs;
  const validationGoal = 1.1 * Math.max(decode, inference) + probes;
  return { decode, inference, probes, validation, validationGoal, whole, call: r.callMs, report: r.reportMs };
});
const m = (key) => median(figures.map((f) => f[key]));
const share = median(figures.map((f) => f.report / f.whole));
const toGoal = median(figures.map((f) => f.whole / f.validationGoal));
const overValidation = median(figures.map((f) => f.call - f.validation));

const f = (v) => `${v.toFixed(1)} ms`;
console.log(`\npre-check of ${rounds[0].frames} frames (answer ${(rounds[0].answerBytes / 1024).toFixed(0)} KiB), median of ${rounds.length} paired rounds`);
console.log(`  bare decode          ${f(m('decode'))}`);
console.log(`  bare inference       ${f(m('inference'))}`);
console.log(`  motion probes alone  ${f(m('probes'))}`);
console.log(`  validation alone     ${f(m('validation'))}  (its goal ${f(m('validationGoal'))})`);
console.log(`  call from the page   ${f(m('call'))}  (validation and the answer across the bridge; ${f(overValidation)} over the validation alone)`);
console.log(`  report on the page   ${f(m('report'))}`);
console.log(`  whole pre-check      ${f(m('whole'))}  = ${median(figures.map((x) => x.whole / x.decode)).toFixed(2)} x the bare decode`);
console.log(`  page's share         ${(share * 100).toFixed(1)} %  (goal at most 10 %): ${share <= 0.1 ? 'met' : 'NOT met'}`);
console.log(`  whole / validation's goal  ${toGoal.toFixed(2)}  (goal at most 1.1): ${toGoal <= 1.1 ? 'met' : 'NOT met'}`);
