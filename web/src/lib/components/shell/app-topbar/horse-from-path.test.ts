import { describe, expect, it } from 'vitest';
import { horseIdFromPath } from './horse-from-path';

const id = '0B6F4F70-1c2d-4f4a-9a55-0d1e2f3a4b5c';

describe('the horse of the open page', () => {
  it.each([
    [`/app/horses/${id}`, id],
    [`/app/horses/${id}/compare`, id],
    ['/app/horses', null],
    ['/app/horses/', null],
    ['/app/horses/h1', null],
    [`/app/horses/${id.replace('0', 'g')}`, null],
    [`/app/analyses/${id}`, null],
  ])('%s: %s', (path, horseId) => {
    expect(horseIdFromPath(path)).toBe(horseId);
  });
});
