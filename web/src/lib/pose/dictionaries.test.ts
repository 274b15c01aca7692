import { describe, expect, it } from 'vitest';

const areas = import.meta.glob<{ default: object }>('../i18n/dictionaries/*/pose.ts', { eager: true });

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
  const english = leaves(areas['../i18n/dictionaries/en/pose.ts']!.default);
  const others = Object.entries(areas).filter(([path]) => path !== '../i18n/dictionaries/en/pose.ts');

  it('exist in all eleven languages', () => {
    expect(others.map(([path]) => path.split('/')[3]).sort()).toEqual(
      ['da', 'de', 'es', 'fr', 'it', 'nl', 'no', 'pl', 'pt', 'sv'].sort(),
    );
  });

  it.each(others)('%s has every English text, translated', (_, area) => {
    const texts = leaves(area.default);
    expect([...texts.keys()].sort()).toEqual([...english.keys()].sort());
    expect([...texts].filter(([key, text]) => text === english.get(key))).toEqual([]);
  });
});
