import { describe, expect, it } from 'vitest';
import de from '$lib/i18n/dictionaries/de/analysis-components';
import en from '$lib/i18n/dictionaries/en/analysis-components';
import { bodyPartLabel, type Translate } from './bodyPartLabel';

// A lookup over one area file that answers the key itself when it has no text, as the translation
// module does.
function translator(dictionary: object): Translate {
  return (key) => {
    const text = key
      .split('.')
      .reduce<unknown>((node, part) => (node as Record<string, unknown>)?.[part], dictionary);
    return typeof text === 'string' ? text : key;
  };
}

describe('bodyPartLabel', () => {
  it.each([
    ['leftfrontfetlock', 'Front fetlock (left)'],
    ['righthock', 'Hock (right)'],
    ['head', 'Head'],
    ['lefttail', 'tail (left)'],
    ['tail', 'tail'],
    ['left', 'left'],
  ])('reads %s as %s in English', (name, label) => {
    expect(bodyPartLabel(name, translator(en))).toBe(label);
  });

  it('lower-cases the side word of the language', () => {
    expect(bodyPartLabel('lefthock', translator(de))).toBe('Sprunggelenk (links)');
  });
});
