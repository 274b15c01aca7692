import { expect, it } from 'vitest';
import { checkHorseOfTheWeek } from './horse-of-the-week-form';

const GUID = '5f0c2a4e-7b1d-4c3e-9a8f-12ab34CD56ef';

it.each([
  { horseId: GUID, weekStartDate: '2026-12-14', errors: {} },
  {
    horseId: '  ',
    weekStartDate: '',
    errors: { horseId: 'admin.errors.horseIdRequired', weekStartDate: 'admin.errors.weekDateRequired' },
  },
  { horseId: ` ${GUID}`, weekStartDate: '2026-12-14', errors: { horseId: 'admin.errors.invalidGuid' } },
  {
    horseId: GUID.replace(/-/g, ''),
    weekStartDate: '2026-12-14',
    errors: { horseId: 'admin.errors.invalidGuid' },
  },
  { horseId: `${GUID}0`, weekStartDate: '2026-12-14', errors: { horseId: 'admin.errors.invalidGuid' } },
  {
    horseId: GUID.replace('5f', 'g5'),
    weekStartDate: '2026-12-14',
    errors: { horseId: 'admin.errors.invalidGuid' },
  },
])('checks $horseId on $weekStartDate', ({ horseId, weekStartDate, errors }) => {
  expect(checkHorseOfTheWeek({ horseId, weekStartDate, notes: '' })).toEqual(errors);
});
