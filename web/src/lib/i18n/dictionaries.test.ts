// Checks over every area file of every language, present and future: each English text exists in
// the ten other languages with the same placeholders, every language has the same area files, each
// holding the one top-level family it is named after, and no two area files define the same text.

import { describe, expect, it } from 'vitest';
import { leaves, mergeAreas, type Dictionary } from './dictionary';
import { isEnglishOnly } from './english-only';
import { SUPPORTED_LANGUAGES, type LanguageCode } from './languages';

const areaFiles = import.meta.glob<Dictionary>(['./dictionaries/*/*.ts', '!./dictionaries/*/index.ts'], {
  eager: true,
  import: 'default',
});
const indexFiles = import.meta.glob<Dictionary>('./dictionaries/*/index.ts', {
  eager: true,
  import: 'default',
});

function areasOf(language: string): Record<string, Dictionary> {
  const prefix = `./dictionaries/${language}/`;
  return Object.fromEntries(
    Object.entries(areaFiles)
      .filter(([path]) => path.startsWith(prefix))
      .map(([path, area]) => [path.slice(prefix.length), area]),
  );
}

const placeholders = (text: string): string[] => [...new Set(text.match(/\{\w+\}/g) ?? [])].sort();

const english = leaves(mergeAreas(areasOf('en')));
const others = SUPPORTED_LANGUAGES.map((language) => language.code).filter((code) => code !== 'en');

describe('dictionary files', () => {
  it('every language has its folder with the merging index, and nothing else has one', () => {
    expect(Object.keys(indexFiles).sort()).toEqual(
      SUPPORTED_LANGUAGES.map((language) => `./dictionaries/${language.code}/index.ts`).sort(),
    );
  });

  it.each(others)('%s has the same area files as English', (code) => {
    expect(Object.keys(areasOf(code)).sort()).toEqual(Object.keys(areasOf('en')).sort());
  });

  it.each(SUPPORTED_LANGUAGES.map((language) => language.code))(
    '%s: each area file holds one top-level family, named after it',
    (code) => {
      const misnamed = Object.entries(areasOf(code)).filter(([file, area]) => {
        const members = Object.keys(area);
        const family = file
          .replace(/\.ts$/, '')
          .replace(/-(\w)/g, (_, letter: string) => letter.toUpperCase());
        return members.length > 1 || (members.length === 1 && members[0] !== family);
      });
      expect(misnamed.map(([file, area]) => `${file}: ${Object.keys(area).join(', ')}`)).toEqual([]);
    },
  );

  it.each(SUPPORTED_LANGUAGES.map((language) => language.code))(
    '%s: no text is defined by two area files',
    (code) => {
      const seen = new Map<string, string>();
      const clashes: string[] = [];
      for (const [file, area] of Object.entries(areasOf(code))) {
        for (const key of leaves(area).keys()) {
          const first = seen.get(key);
          if (first) clashes.push(`${key} (${first} and ${file})`);
          seen.set(key, file);
        }
        // A text in one file and a family of the same name in another cannot be merged either.
        for (const key of leaves(area).keys()) {
          for (const [other, otherFile] of seen) {
            if (otherFile !== file && other.startsWith(`${key}.`))
              clashes.push(`${key} (${file}) over ${other} (${otherFile})`);
          }
        }
      }
      expect(clashes).toEqual([]);
    },
  );

  it.each(others)('%s has every English text with the same placeholders', (code: LanguageCode) => {
    const translated = leaves(indexFiles[`./dictionaries/${code}/index.ts`] ?? {});
    const missing: string[] = [];
    const mismatched: string[] = [];
    for (const [key, text] of english) {
      if (isEnglishOnly(key, code)) continue;
      const own = translated.get(key);
      if (own === undefined) missing.push(key);
      else if (placeholders(own).join() !== placeholders(text).join()) mismatched.push(key);
    }
    expect(missing).toEqual([]);
    expect(mismatched).toEqual([]);
  });

  it('the English index is the merge of its area files', () => {
    expect(leaves(indexFiles['./dictionaries/en/index.ts'] ?? {})).toEqual(english);
    expect(english.get('language')).toBe('Select Language');
  });
});
