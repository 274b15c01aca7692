import { describe, expect, it } from 'vitest';
import { endpointForm, redact } from './redaction';

describe('redact', () => {
  it.each([
    ['see https://api.example.com/users/7?x=1) and more', 'see [url]) and more'],
    ['HTTP://Example.com/a b', '[url] b'],
    ['open C:\\Users\\ada\\Videos\\horse.mp4', 'open [path]\\Videos\\horse.mp4'],
    ['d:\\USERS\\Ada Lovelace\\x', '[path] Lovelace\\x'],
    ['at load (/Users/ada/Library/app.js:1:2)', 'at load ([path]/Library/app.js:1:2)'],
    ['ENOENT /home/ada/.local/share/pelmora/x.json', 'ENOENT [path]/.local/share/pelmora/x.json'],
    ['route /app/home/stats stays', 'route /app/home/stats stays'],
    ['mail ada.l+horses@stable-yard.co.uk now', 'mail [email] now'],
    ['token eyJhbGciOi.eyJzdWIiOiIx.sig_-x end', 'token [token] end'],
    ['horse 3F2504E0-4F89-11D3-9A0C-0305E82C3301 gone', 'horse [id] gone'],
    ['short 1234abcd-12 stays', 'short 1234abcd-12 stays'],
  ])('%s', (text, expected) => {
    expect(redact(text, 500)).toBe(expected);
  });

  it('cuts after redacting, so a shorter text lets more through', () => {
    expect(redact('x'.repeat(600), 500)).toHaveLength(500);
    const text = `${'https://example.com/'.padEnd(200, 'a')} ${'y'.repeat(400)}`;
    expect(redact(text, 500)).toBe(`[url] ${'y'.repeat(400)}`);
  });
});

describe('endpointForm', () => {
  it.each([
    ['get /horses/123/diary?page=2', 'GET /horses/:id/diary'],
    ['PATCH /analyses/3f2504e0-4f89-11d3-9a0c-0305e82c3301/details#x', 'PATCH /analyses/:id/details'],
    ['  delete   /notifications/42  ', 'DELETE /notifications/:id'],
    ['POST /horses/12abc', 'POST /horses/12abc'],
  ])('%s', (endpoint, expected) => {
    expect(endpointForm(endpoint)).toBe(expected);
  });
});
