// Prints the pre-check benchmark's figures from the page's rounds, each paired with a run of the
// native measures (Google Benchmark's JSON) made right after it, and whether the goals are met:
//   the validation called from the page takes at most 1.5 x the floor, the larger of ffmpeg
//   decoding every frame of the clip and the detector's inference over the sampled frames, and
//   the page's share (the report on its thread) is at most 10 % of the whole pre-check.
// Ratios are taken round by round and their median printed: the machine may be shared, and a
// figure measured minutes away from its partner would compare two different loads.
import { readFileSync } from 'node:fs';

const [pageFile] = process.argv.slice(2);
const rounds = JSON.parse(readFileSync(pageFile, 'utf8'));

// One figure of a native run, in milliseconds; NaN when the run does not have it.
const ms = (native, name) => {
  const run = native.benchmarks.find((b) => b.name.startsWith(name) && b.run_type !== 'aggregate');
  if (!run) return NaN;
  const scale = { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 }[run.time_unit];
  return run.real_time * scale;
};
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const figures = rounds.map((r) => {
  const fullDecode = ms(r.native, 'BM_FullDecode');
  const inference = ms(r.native, 'BM_BareInference');
  const floor = Math.max(fullDecode, inference);
  if (!(floor > 0)) throw new Error('a native run without BM_FullDecode or BM_BareInference');
  return {
    fullDecode,
    sampledDecode: ms(r.native, 'BM_BareDecode'),
    inference,
    probes: ms(r.native, 'BM_Validation') - ms(r.native, 'BM_ValidationWithoutProbes'),
    singleProbes: ms(r.native, 'BM_SingleProbeCalls'),
    validation: ms(r.native, 'BM_Validation'),
    floor,
    call: r.callMs,
    report: r.reportMs,
    whole: r.callMs + r.reportMs,
  };
});
const m = (key) => median(figures.map((f) => f[key]));
const ratio = (key) => median(figures.map((f) => f[key] / f.floor));
const share = median(figures.map((f) => f.report / f.whole));
const callToFloor = ratio('call');

const f = (v) => (Number.isNaN(v) ? '—' : `${v.toFixed(1)} ms`);
console.log(`\npre-check of ${rounds[0].frames} frames (answer ${(rounds[0].answerBytes / 1024).toFixed(0)} KiB), median of ${rounds.length} paired rounds`);
console.log(`  full decode (ffmpeg)   ${f(m('fullDecode'))}`);
console.log(`  sampled frames' decode ${f(m('sampledDecode'))}`);
console.log(`  inference              ${f(m('inference'))}`);
console.log(`  floor                  ${f(m('floor'))}  (the larger of full decode and inference)`);
console.log(`  the probes add         ${f(m('probes'))}  (one ffmpeg run a probe, alone: ${f(m('singleProbes'))})`);
console.log(`  validation alone       ${f(m('validation'))}  = ${ratio('validation').toFixed(2)} x the floor`);
console.log(`  call from the page     ${f(m('call'))}  = ${callToFloor.toFixed(2)} x the floor (goal at most 1.5): ${callToFloor <= 1.5 ? 'met' : 'NOT met'}`);
console.log(`  report on the page     ${f(m('report'))}`);
console.log(`  whole pre-check        ${f(m('whole'))}  = ${ratio('whole').toFixed(2)} x the floor`);
console.log(`  page's share           ${(share * 100).toFixed(1)} %  (goal at most 10 %): ${share <= 0.1 ? 'met' : 'NOT met'}`);
