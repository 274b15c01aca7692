import { describe, expect, it } from 'vitest';
import english from '../i18n/dictionaries/en/video-editor';
import type { PrecheckWarning } from './types';
import { warningText, type Translate } from './warning-text';

// The dictionary lookup of the translation module: the text under the key with its placeholders
// filled, or the key itself.
const lookup =
  (dictionary: object): Translate =>
  (key, params = {}) => {
    let node: unknown = dictionary;
    for (const part of key.split('.')) node = (node as Record<string, unknown> | undefined)?.[part];
    if (typeof node !== 'string') return key;
    return Object.entries(params).reduce(
      (text, [name, value]) => text.replaceAll(`{${name}}`, String(value)),
      node,
    );
  };
const t = lookup(english);
const texts = english.videoEditor.validation;

describe('warningText', () => {
  it.each<{ name: string; warning: PrecheckWarning; text: string }>([
    {
      name: 'an error under its own severity',
      warning: { severity: 'error', code: 'tooManyPasses', params: { count: 3 } },
      text: 'It seems there are 3 complete passes. For now, use only 2 straight passes, one in each direction.',
    },
    {
      name: 'an error kept under warning',
      warning: { severity: 'error', code: 'oftenTooFar', params: { percent: 50 } },
      text: 'It seems the horse is a little too far away in 50% of frames. Move slightly closer.',
    },
    {
      name: 'a warning kept under error',
      warning: { severity: 'warning', code: 'horseClippedTop', params: { percent: 33 } },
      text: 'It seems the horse is cut off at the top in 33% of frames. Leave a little more space above the horse.',
    },
    {
      name: 'an info',
      warning: { severity: 'info', code: 'bothDirectionsDetected' },
      text: 'Two passes in opposite directions detected.',
    },
    {
      name: 'a contrast warning with its stretch',
      warning: { severity: 'warning', code: 'backgroundLowContrast', params: { start: '0:04', end: '0:09' } },
      text: 'From 0:04 to 0:09, the background behind the horse has the colour of its coat, so the horse may be hard to track. If you can, record in front of a background that contrasts with the horse.',
    },
    {
      name: 'a code without a text',
      warning: { severity: 'info', code: 'somethingNew' },
      text: texts.errorBody,
    },
  ])('shows $name', ({ warning, text }) => {
    expect(warningText(t, warning)).toBe(text);
  });

  it('looks an info up under error when it has no text of its own', () => {
    const asked: string[] = [];
    const recording: Translate = (key, params) => (asked.push(key), t(key, params));
    expect(warningText(recording, { severity: 'info', code: 'cameraMoved' })).toBe(texts.error.cameraMoved);
    expect(asked).toEqual([
      'videoEditor.validation.info.cameraMoved',
      'videoEditor.validation.error.cameraMoved',
    ]);
  });
});
