import { describe, expect, it } from 'vitest';
import { CONDITIONS, conditionChange, noteChange, type ConditionField } from './conditions';

const definition = (field: ConditionField) => CONDITIONS.find((entry) => entry.field === field)!;

describe('the recording conditions', () => {
  it('lists the fields in their order', () => {
    expect(CONDITIONS.map((entry) => entry.field)).toEqual([
      'surface',
      'warmUp',
      'shoeing',
      'nerveBlock',
      'flexionTest',
    ]);
  });

  it.each([
    { stored: {}, field: 'nerveBlock', option: 'yes', sent: { nerveBlock: true } },
    { stored: { nerveBlock: true }, field: 'nerveBlock', option: null, sent: { nerveBlock: null } },
    { stored: { nerveBlock: true }, field: 'nerveBlock', option: 'no', sent: { nerveBlock: false } },
    { stored: { nerveBlock: false }, field: 'nerveBlock', option: 'no', sent: null },
    { stored: { surface: null }, field: 'surface', option: 'hard', sent: { surface: 'hard' } },
    { stored: { surface: 'hard' }, field: 'surface', option: null, sent: { surface: null } },
    { stored: { warmUp: 'cold' }, field: 'warmUp', option: 'warm', sent: { warmUp: 'warm' } },
  ] as const)('choosing $option for $field of $stored sends $sent', ({ stored, field, option, sent }) => {
    expect(conditionChange({ ...stored }, definition(field), option)).toEqual(sent);
  });

  it('sends {shoeing: null} for "Not specified" and nothing for the value already stored', () => {
    expect(conditionChange({ shoeing: 'mid' }, definition('shoeing'), null)).toEqual({ shoeing: null });
    expect(conditionChange({ shoeing: 'mid' }, definition('shoeing'), 'mid')).toBeNull();
    expect(conditionChange({}, definition('shoeing'), null)).toBeNull();
  });

  it.each([
    { stored: undefined, typed: '   ', sent: undefined },
    { stored: null, typed: '', sent: undefined },
    { stored: 'Left fore', typed: '  Left fore ', sent: undefined },
    { stored: 'Left fore', typed: '  ', sent: { note: null } },
    { stored: undefined, typed: ' Low block, right fore ', sent: { note: 'Low block, right fore' } },
  ])('blurring the note "$typed" over $stored sends $sent', ({ stored, typed, sent }) => {
    expect(noteChange(stored, typed)).toEqual(sent);
  });
});
