// Prints the pre-check benchmark's figures from the native measures (Google Benchmark's JSON) and
// the page's rounds, and whether the goals are met:
//   the page's share (the report on its thread) is at most 10 % of the whole pre-check, and
//   the whole is at most 1.1 x the validation's goal, 1.1 x max(decode, inference) + probes.
import { readFileSync } from 'node:fs';

const [nativeFile, pageFile] = process.argv.slice(2);
const native = JSON.parse(readFileSync(nativeFile, 'utf8'));
const rounds = JSON.parse(readFileSync(pageFile, 'utf8'));

// The median of the repetitions when there are several, else the one run.
const ms = (name) => {
  const runs = native.benchmarks.filter((b) => b.name.startsWith(name));
  const run = runs.find((b) => b.aggregate_name === 'median') ?? runs.find((b) => b.run_type !== 'aggregate');
  if (!run) throw new Error(`no ${name} in ${nativeFile}`);
  const scale = { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[run.time_unit];
  return run.real_time * scale;
};
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const decode = ms('BM_BareDecode');
const inference = ms('BM_BareInference');
const probes = ms('BM_MotionProbes');
const validation = ms('BM_Validation');
const call = median(rounds.map((r) => r.callMs));
const report = median(rounds.map((r) => r.reportMs));
const whole = median(rounds.map((r) => r.callMs + r.reportMs));
const validationGoal = 1.1 * Math.max(decode, inference) + probes;
const share = report / whole;

const f = (v) => `${v.toFixed(1)} ms`;
console.log(`\npre-check of ${rounds[0].frames} frames (answer ${(rounds[0].answerBytes / 1024).toFixed(0)} KiB), median of ${rounds.length} rounds`);
console.log(`  bare decode          ${f(decode)}`);
console.log(`  bare inference       ${f(inference)}`);
console.log(`  motion probes alone  ${f(probes)}`);
console.log(`  validation alone     ${f(validation)}  (its goal ${f(validationGoal)})`);
console.log(`  call from the page   ${f(call)}  (validation and the answer across the bridge)`);
console.log(`  report on the page   ${f(report)}`);
console.log(`  whole pre-check      ${f(whole)}  = ${(whole / decode).toFixed(2)} x the bare decode`);
console.log(`  page's share         ${(share * 100).toFixed(1)} %  (goal at most 10 %): ${share <= 0.1 ? 'met' : 'NOT met'}`);
console.log(`  whole / validation's goal  ${(whole / validationGoal).toFixed(2)}  (goal at most 1.1): ${whole <= 1.1 * validationGoal ? 'met' : 'NOT met'}`);
