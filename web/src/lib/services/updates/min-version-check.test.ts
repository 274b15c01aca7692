import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  MIN_VERSION_CHECK_INTERVAL_MS,
  MinVersionCheck,
  type MinVersionSources,
} from './min-version-check.svelte';

function checker(version: string | Error, health: () => Promise<{ minClientVersion?: unknown } | null>) {
  const sources: MinVersionSources = {
    appVersion: () => (version instanceof Error ? Promise.reject(version) : Promise.resolve(version)),
    health: vi.fn(health),
  };
  return { check: new MinVersionCheck(sources), sources };
}

afterEach(() => vi.useRealTimers());

describe('minVersionCheck', () => {
  it.each([
    ['1.4.10', true],
    ['1.4', false],
    ['1.4.2', false],
    [undefined, false],
  ])('version 1.4.2 with a minimum of %s requires an update: %s', async (minimum, required) => {
    const { check } = checker('1.4.2', () =>
      Promise.resolve({ status: 'healthy', minClientVersion: minimum }),
    );
    await check.check();
    expect(check.updateRequired).toBe(required);
    expect(check.currentVersion).toBe('1.4.2');
    expect(check.minVersion).toBe(minimum ?? '0.0.0');
  });

  it('keeps a dialog already shown when the backend cannot be reached', async () => {
    let health = () => Promise.resolve({ minClientVersion: '9.0.0' });
    const { check } = checker('1.4.2', () => health());
    await check.check();
    expect(check.updateRequired).toBe(true);
    health = () => Promise.reject(new Error('Backend unreachable'));
    await check.check();
    expect(check.updateRequired).toBe(true);
    expect(check.minVersion).toBe('9.0.0');
  });

  it('does not block a version that cannot be read', async () => {
    const { check } = checker(new Error('The native bridge is not available'), () =>
      Promise.resolve({ minClientVersion: '1.0.0' }),
    );
    await check.check();
    expect(check.currentVersion).toBe('0.0.0');
    expect(check.minVersion).toBe('1.0.0');
    expect(check.updateRequired).toBe(false);
  });

  it('checks at once and every 30 minutes, started only once', async () => {
    vi.useFakeTimers();
    const { check, sources } = checker('1.4.2', () => Promise.resolve({}));
    check.init();
    check.init();
    await vi.advanceTimersByTimeAsync(MIN_VERSION_CHECK_INTERVAL_MS * 2);
    expect(sources.health).toHaveBeenCalledTimes(3);
    check.stopForTests();
  });
});
