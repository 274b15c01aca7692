import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { nativeFailure } from '../native/testing/fake-native';
import { clearMocks, mockIpc } from '$lib/native/mock';
import { getAppHeaders, getDeviceInfo, resetDeviceInfoForTests } from './device';

beforeEach(() => resetDeviceInfoForTests());
afterEach(() => clearMocks());

function native(answers: Record<string, () => unknown>) {
  const calls: string[] = [];
  mockIpc((cmd) => {
    calls.push(cmd);
    const answer = answers[cmd];
    if (!answer) nativeFailure(`unexpected ${cmd}`);
    return answer();
  });
  return calls;
}

describe('getDeviceInfo', () => {
  it.each([
    ['linux', 'desktop-linux'],
    ['macos', 'desktop-macos'],
    ['windows', 'desktop-windows'],
    ['ios', 'mobile-ios'],
    ['android', 'mobile-android'],
    ['freebsd', 'desktop-freebsd'],
  ])('maps the platform %s to %s', async (name, platform) => {
    native({
      'plugin:os|platform': () => name,
      'plugin:os|version': () => '12',
      'plugin:app|version': () => '1.4.2',
    });
    await expect(getDeviceInfo()).resolves.toEqual({ platform, osVersion: '12', appVersion: '1.4.2' });
  });

  it('keeps what could be read, and reads only once', async () => {
    const calls = native({
      'plugin:os|platform': () => 'linux',
      'plugin:os|version': () => {
        nativeFailure('no version');
      },
      'plugin:app|version': () => {
        nativeFailure('no app');
      },
    });
    await expect(getDeviceInfo()).resolves.toEqual({
      platform: 'desktop-linux',
      osVersion: '',
      appVersion: '',
    });
    await getDeviceInfo();
    expect(calls.filter((c) => c === 'plugin:os|platform')).toHaveLength(1);
    await expect(getAppHeaders()).resolves.toEqual({ 'X-App-Platform': 'desktop-linux' });
  });

  it('stays "desktop" without a platform', async () => {
    native({
      'plugin:os|platform': () => {
        nativeFailure('refused');
      },
      'plugin:app|version': () => '2.0.0',
    });
    await expect(getDeviceInfo()).resolves.toEqual({
      platform: 'desktop',
      osVersion: '',
      appVersion: '2.0.0',
    });
  });
});
