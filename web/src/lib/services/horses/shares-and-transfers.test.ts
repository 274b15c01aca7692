import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeAnswer, SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import type { ResourceSignal } from '$lib/utils/change-signals.svelte';
import { freshOfflineServices } from '../testing';

let device: FakeDevice;
let s: Awaited<ReturnType<typeof freshOfflineServices>>;
let answer: (request: SentRequest) => FakeAnswer;
let signals: ResourceSignal[];

const share = { shareId: 's1', sharedWithUserId: 'u2', sharedWithUsername: 'vet' };

beforeEach(async () => {
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  answer = () => ({ body: [share] });
  device = fakeDevice({ http: (request) => answer(request) });
  s = await freshOfflineServices(device);
  signals = [];
  const { onResourceInvalidation } = await import('$lib/utils/change-signals.svelte');
  onResourceInvalidation((signal) => signals.push(signal));
});
afterEach(() => device.dispose());

const last = () => {
  const request = device.requests.at(-1);
  return request && [request.method, request.path, request.body && JSON.parse(request.body)];
};
const reloads = () => signals.map((signal) => [[...signal.resources], signal.revalidate]);
const cached = (key: string) => s.advancedCache.get(key);

describe('shares', () => {
  const viewer = { info: 'view', analyses: 'view', diary: 'view', finance: 'none', files: 'none' } as const;
  const analyst = { ...viewer, analyses: 'edit' } as const;

  it('sends the access with its permission word and answers the horse’s shares', async () => {
    await s.getHorseShares('h1');
    await expect(s.shareHorse('h1', 'vet@example.com', analyst)).resolves.toEqual([share]);
    expect(last()).toEqual([
      'POST',
      '/horses/h1/shares',
      { emailOrUsername: 'vet@example.com', access: analyst, permission: 'analyze' },
    ]);
    await expect(cached('horse-shares-h1')).resolves.toBeNull();
    expect(reloads()).toEqual([]);

    await expect(s.updateHorseShare('h1', 's/1', viewer)).resolves.toEqual([share]);
    expect(last()).toEqual(['PATCH', '/horses/h1/shares/s%2F1', { access: viewer, permission: 'view' }]);
  });

  it.each([
    ['updateHorseShare', () => s.updateHorseShare('h1', 's1', viewer)],
    ['removeHorseShare', () => s.removeHorseShare('h1', 's1')],
  ])('%s drops the shares and the horse list and reloads the horses', async (_name, call) => {
    await s.advancedCache.set('horse-shares-h1', [share]);
    await s.advancedCache.set('horses', [{ horseId: 'h1' }]);
    await call();
    await expect(cached('horse-shares-h1')).resolves.toBeNull();
    await expect(cached('horses')).resolves.toBeNull();
    expect(reloads()).toEqual([[['horses'], true]]);
  });

  it('passes a refusal on and keeps the cached shares', async () => {
    await s.advancedCache.set('horse-shares-h1', [share]);
    answer = () => ({ status: 404, body: { message: 'User not found.', error: 'User not found.' } });
    await expect(s.shareHorse('h1', 'nobody', viewer)).rejects.toMatchObject({ status: 404 });
    await expect(cached('horse-shares-h1')).resolves.toEqual([share]);
  });
});

describe('transfers', () => {
  it.each([
    [
      'initiateHorseTransfer',
      () => s.initiateHorseTransfer('h1', 'new@example.com'),
      ['POST', '/horses/h1/transfer', { emailOrUsername: 'new@example.com' }],
      true,
    ],
    [
      'acceptHorseTransfer',
      () => s.acceptHorseTransfer('h1'),
      ['POST', '/horses/h1/transfer/accept', { keepPreviousOwnerAccess: false }],
      true,
    ],
    [
      'acceptTransferByToken',
      () => s.acceptTransferByToken('tok', true),
      ['POST', '/transfer/accept-by-token', { token: 'tok', keepPreviousOwnerAccess: true }],
      false,
    ],
    ['cancelHorseTransfer', () => s.cancelHorseTransfer('h1'), ['DELETE', '/horses/h1/transfer', null], true],
  ])(
    '%s sends its request, drops the horse list and reloads it',
    async (_name, call, request, dropsHorse) => {
      await s.advancedCache.set('horses', [{ horseId: 'h1' }]);
      await s.advancedCache.set('horse-h1', { horseId: 'h1' });
      answer = () => ({ body: { message: 'done' } });
      await call();
      expect(last()).toEqual(request);
      await expect(cached('horses')).resolves.toBeNull();
      expect((await cached('horse-h1')) === null).toBe(dropsHorse);
      expect(reloads()).toEqual([[['horses'], true]]);
    },
  );

  it('answers no pending transfer and no incoming ones when they cannot be read', async () => {
    answer = () => ({ status: 404, body: { message: 'No transfer of this horse is pending.' } });
    await expect(s.getHorseTransfer('h1')).resolves.toBeNull();
    answer = () => ({ status: 500, body: { message: 'down' } });
    await expect(s.getIncomingTransfers()).resolves.toEqual([]);
    answer = () => ({ body: { unexpected: true } });
    await expect(s.getIncomingTransfers()).resolves.toEqual([]);
    const incoming = {
      transferId: 't1',
      horseId: 'h1',
      horseName: 'Duna',
      fromUsername: 'demo',
      expiresAt: 'x',
    };
    answer = () => ({ body: [incoming] });
    await expect(s.getIncomingTransfers()).resolves.toEqual([incoming]);
  });
});
