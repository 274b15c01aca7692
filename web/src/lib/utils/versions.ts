// Version texts as releases and the backend write them ("1.4.2"): only the first three numeric
// parts take part in a comparison.

const partsOf = (version: string): number[] =>
  [0, 1, 2].map((index) => {
    const part = version.split('.')[index];
    return part === undefined ? 0 : Number(part);
  });

/**
 * -1 when `a` is older than `b`, 1 when newer, 0 when equal. A missing part counts as 0; a part that
 * is not a number compares as equal to anything, so that a suffix never blocks a version.
 */
export function compareVersions(a: string, b: string): -1 | 0 | 1 {
  const left = partsOf(a);
  const right = partsOf(b);
  for (let index = 0; index < 3; index++) {
    const x = left[index]!;
    const y = right[index]!;
    if (Number.isNaN(x) || Number.isNaN(y) || x === y) continue;
    return x < y ? -1 : 1;
  }
  return 0;
}
