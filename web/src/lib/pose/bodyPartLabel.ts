// A translation lookup as the translation module answers it: the text of a key, or the key itself
// when no language has it.
export type Translate = (key: string) => string;

const BODY_PARTS = 'analysisComponents.bodyParts';
const SIDES = 'analysisComponents.fetlockComparison';
const SIDED = /^(left|right)(.+)$/;

function partName(base: string, translate: Translate): string {
  const key = `${BODY_PARTS}.${base}`;
  const text = translate(key);
  return text === key ? base : text;
}

// "lefthock" reads "Hock (left)": the part first, so that a list of labels groups by part.
export function bodyPartLabel(name: string, translate: Translate): string {
  const sided = SIDED.exec(name);
  if (!sided) return partName(name, translate);
  const [, side, base] = sided as unknown as [string, 'left' | 'right', string];
  return `${partName(base, translate)} (${translate(`${SIDES}.${side}`).toLowerCase()})`;
}
