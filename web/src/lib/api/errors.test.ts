import { describe, expect, it } from 'vitest';
import { API_FALLBACK_MESSAGE, createApiClientError, isApiClientError, isMarkupOrOverlong } from './errors';

const response = (body: string, status = 400, headers: Record<string, string> = {}) =>
  new Response(body, { status, statusText: 'Bad Request', headers });

describe('createApiClientError', () => {
  it.each([
    { name: 'message wins', body: { message: ' Horse not found ', error: 'x' }, message: 'Horse not found' },
    { name: 'error when no message', body: { message: '  ', error: 'Nope' }, message: 'Nope' },
    {
      name: '"validation failed" takes the details',
      body: { error: 'Validation FAILED', details: '  Name is required ' },
      message: 'Name is required',
    },
    {
      name: '"validation failed" with empty details',
      body: { error: 'validation failed', details: ' ' },
      message: API_FALLBACK_MESSAGE,
    },
    { name: 'details alone', body: { details: 'Too late' }, message: 'Too late' },
    { name: 'nothing usable', body: { code: 'X' }, message: API_FALLBACK_MESSAGE },
    { name: 'plain text', body: ' Gateway timeout ', message: 'Gateway timeout' },
    { name: 'an HTML page', body: '<html><title>502</title></html>', message: API_FALLBACK_MESSAGE },
    { name: 'markup after white space', body: 'Oops < BODY >', message: API_FALLBACK_MESSAGE },
    { name: 'an empty body', body: '', message: API_FALLBACK_MESSAGE },
    { name: 'a JSON list', body: ['a'], message: API_FALLBACK_MESSAGE },
  ])('message: $name', async ({ body, message }) => {
    const error = await createApiClientError(
      response(typeof body === 'string' ? body : JSON.stringify(body)),
      API_FALLBACK_MESSAGE,
      'c',
    );
    expect(error.message).toBe(message);
  });

  it('keeps code, status and the parsed body, and normalises the validation errors', async () => {
    const body = {
      code: 'VALIDATION_ERROR',
      validationErrors: { name: 'Required', email: ['Too long', 7, 'Invalid'], age: [3], other: 5 },
    };
    const error = await createApiClientError(response(JSON.stringify(body), 422), 'fallback', 'c');
    expect(isApiClientError(error)).toBe(true);
    expect(error).toMatchObject({
      name: 'ApiClientError',
      status: 422,
      statusText: 'Bad Request',
      code: 'VALIDATION_ERROR',
    });
    expect(error.validationErrors).toEqual({ name: ['Required'], email: ['Too long', 'Invalid'] });
    expect(error.body).toEqual(body);
  });

  it.each([
    { validationErrors: [['a']], expected: undefined },
    { validationErrors: { a: [1] }, expected: undefined },
  ])(
    'leaves out validation errors that hold no text: $validationErrors',
    async ({ validationErrors, expected }) => {
      const error = await createApiClientError(response(JSON.stringify({ validationErrors })), 'f', 'c');
      expect(error.validationErrors).toBe(expected);
    },
  );

  it.each<{ headers: Record<string, string>; body: unknown; id: string }>([
    { headers: { 'x-correlation-id': 'header' }, body: { correlationId: 'body' }, id: 'header' },
    { headers: {}, body: { correlationId: 'body' }, id: 'body' },
    { headers: {}, body: { correlationId: 5 }, id: 'given' },
  ])('takes the correlation id from $id', async ({ headers, body, id }) => {
    const error = await createApiClientError(response(JSON.stringify(body), 400, headers), 'f', 'given');
    expect(error.correlationId).toBe(id);
  });

  it('keeps a raw text body, and null for an empty one', async () => {
    expect((await createApiClientError(response('not json'), 'f', 'c')).body).toBe('not json');
    expect((await createApiClientError(response('  '), 'f', 'c')).body).toBeNull();
  });

  it('serialises with its status, code and body', async () => {
    const error = await createApiClientError(
      response('{"code":"DUPLICATE_ENTRY","error":"Exists"}', 409),
      'f',
      'c',
    );
    expect(JSON.parse(JSON.stringify(error))).toMatchObject({
      status: 409,
      code: 'DUPLICATE_ENTRY',
      body: { code: 'DUPLICATE_ENTRY', error: 'Exists' },
    });
  });
});

describe('isMarkupOrOverlong', () => {
  it.each([
    ['x'.repeat(300), false],
    [` ${'x'.repeat(300)} `, false],
    ['x'.repeat(301), true],
    ['<!DOCTYPE html>', true],
    ['< head>', true],
    ['<header>', false],
    ['a < b', false],
  ])('%s: %s', (text, expected) => {
    expect(isMarkupOrOverlong(text)).toBe(expected);
  });
});
