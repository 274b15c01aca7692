import { describe, expect, it } from 'vitest';

const areas = import.meta.glob<{ default: { analysisComponents: Record<string, object | string> } }>(
  '../i18n/dictionaries/*/analysis-components.ts',
  { eager: true },
);

// The pose texts among the analysis components' texts: the names of the body parts and of the legs.
const POSE_MEMBERS = ['bodyParts', 'fetlockComparison', 'watchTag'];
const poseTexts = (area: { default: { analysisComponents: Record<string, object | string> } }) => ({
  analysisComponents: Object.fromEntries(
    POSE_MEMBERS.map((member) => [member, area.default.analysisComponents[member]]),
  ),
});

function leaves(node: object, prefix = ''): Map<string, string> {
  const found = new Map<string, string>();
  for (const [key, value] of Object.entries(node)) {
    const path = prefix ? `${prefix}.${key}` : key;
    if (typeof value === 'string') found.set(path, value);
    else for (const [leaf, text] of leaves(value as object, path)) found.set(leaf, text);
  }
  return found;
}

describe('pose texts', () => {
  const english = leaves(poseTexts(areas['../i18n/dictionaries/en/analysis-components.ts']!));
  const others = Object.entries(areas).filter(
    ([path]) => path !== '../i18n/dictionaries/en/analysis-components.ts',
  );

  it('exist in all eleven languages', () => {
    expect(others.map(([path]) => path.split('/')[3]).sort()).toEqual(
      ['da', 'de', 'es', 'fr', 'it', 'nl', 'no', 'pl', 'pt', 'sv'].sort(),
    );
  });

  it.each(others)('%s has every English text, translated', (_, area) => {
    const texts = leaves(poseTexts(area));
    expect([...texts.keys()].sort()).toEqual([...english.keys()].sort());
    expect([...texts].filter(([key, text]) => text === english.get(key))).toEqual([]);
  });
});
