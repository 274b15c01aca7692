import { describe, expect, it } from 'vitest';
import { addressWithoutToken, readShareInputs, shareRequest } from './share-inputs';

const TOKEN = 'ab'.repeat(32);
const OTHER = 'cd'.repeat(32);
const SHARE = '0f8fad5b-d9cb-469f-a165-70867728950e';
const at = (path: string) => new URL(path, 'app://localhost');

describe('the shared page inputs', () => {
  it.each([
    { path: `/shared-analysis#token=${TOKEN}&x=1?token=${OTHER}`, token: TOKEN, shareId: '' },
    { path: `/shared-analysis?token=${OTHER}#token=${TOKEN}`, token: TOKEN, shareId: '' },
    { path: `/shared-analysis?token=${OTHER}`, token: OTHER, shareId: '' },
    { path: `/shared-analysis?share=${SHARE}`, token: '', shareId: SHARE },
    { path: '/shared-analysis', token: '', shareId: '' },
  ])('$path', ({ path, token, shareId }) => {
    expect(readShareInputs(at(path))).toEqual({ token, shareId });
  });

  it.each([
    { inputs: { token: TOKEN, shareId: '' }, signedIn: false, request: { kind: 'token', token: TOKEN } },
    { inputs: { token: TOKEN.slice(1), shareId: '' }, signedIn: false, request: null },
    { inputs: { token: `${TOKEN.slice(1)}g`, shareId: '' }, signedIn: true, request: null },
    // A share id asks only for a signed-in reader; signed out it falls back to the token.
    { inputs: { token: '', shareId: SHARE }, signedIn: false, request: null },
    { inputs: { token: '', shareId: SHARE }, signedIn: true, request: { kind: 'received', shareId: SHARE } },
    {
      inputs: { token: TOKEN, shareId: SHARE },
      signedIn: true,
      request: { kind: 'received', shareId: SHARE },
    },
    { inputs: { token: '', shareId: `${SHARE}0` }, signedIn: true, request: null },
    {
      inputs: { token: '', shareId: '../shares/x-xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' },
      signedIn: true,
      request: null,
    },
  ] as const)('request for $inputs, signed in $signedIn', ({ inputs, signedIn, request }) => {
    expect(shareRequest(inputs, signedIn)).toEqual(request);
  });

  it.each([
    { path: `/shared-analysis#token=${TOKEN}`, stripped: '' },
    {
      path: `/shared-analysis?token=${OTHER}&share=${SHARE}#token=${TOKEN}&a=1`,
      stripped: `?share=${SHARE}#a=1`,
    },
    { path: `/shared-analysis?share=${SHARE}`, stripped: null },
  ])('the address of $path loses its token', ({ path, stripped }) => {
    expect(addressWithoutToken(at(path))).toBe(stripped);
  });
});
