import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ConnectionProblem, HealthResult } from './diagnosis';
import { ConnectivityMonitor } from './monitor.svelte';

// A backend and a network whose answers the test sets; each check asks them once.
function fakeNetwork() {
  const network = {
    offline: false,
    health: 'ok' as HealthResult,
    internet: true,
    healthChecks: 0,
  };
  const probes = {
    deviceOffline: () => network.offline,
    checkApi: () => {
      network.healthChecks += 1;
      return Promise.resolve(network.health);
    },
    explainApiFailure: (result: HealthResult): Promise<ConnectionProblem> =>
      Promise.resolve(
        network.offline
          ? 'offline'
          : network.internet
            ? result === 'timeout'
              ? 'api-slow'
              : 'api-down'
            : 'no-internet',
      ),
  };
  return { network, monitor: new ConnectivityMonitor(probes) };
}

const state = (monitor: ConnectivityMonitor) => ({ isOnline: monitor.isOnline, problem: monitor.problem });

let stops: (() => void)[] = [];

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date('2027-03-01T10:00:00Z'));
});

afterEach(() => {
  for (const stop of stops) stop();
  stops = [];
  vi.useRealTimers();
});

describe('one check', () => {
  it('a backend answering 503 twice, 3 s apart, with the internet working, is "api-down" after the second', async () => {
    const { network, monitor } = fakeNetwork();
    network.health = 'error';
    await monitor.checkConnection();
    expect(state(monitor)).toEqual({ isOnline: true, problem: null });
    // The first failure schedules the second check itself.
    await vi.advanceTimersByTimeAsync(2999);
    expect(network.healthChecks).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(network.healthChecks).toBe(2);
    expect(state(monitor)).toEqual({ isOnline: false, problem: 'api-down' });
  });

  it('a backend that times out once and then answers never leaves online', async () => {
    const { network, monitor } = fakeNetwork();
    network.health = 'timeout';
    await monitor.checkConnection();
    network.health = 'ok';
    await vi.advanceTimersByTimeAsync(3000);
    expect(network.healthChecks).toBe(2);
    expect(state(monitor)).toEqual({ isOnline: true, problem: null });
    // The success reset the count: one more timeout is tolerated again.
    network.health = 'timeout';
    await monitor.checkConnection();
    expect(state(monitor)).toEqual({ isOnline: true, problem: null });
  });

  it('while offline, a new failure changes the problem at once', async () => {
    const { network, monitor } = fakeNetwork();
    network.health = 'error';
    await monitor.checkConnection();
    await monitor.checkConnection();
    expect(monitor.problem).toBe('api-down');
    network.internet = false;
    await monitor.checkConnection();
    expect(state(monitor)).toEqual({ isOnline: false, problem: 'no-internet' });
  });

  it('a check that throws counts as "no-internet" and is logged', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const monitor = new ConnectivityMonitor({
      deviceOffline: () => false,
      checkApi: () => Promise.reject(new Error('bridge gone')),
      explainApiFailure: () => Promise.resolve('api-down'),
    });
    await monitor.checkConnection();
    await monitor.checkConnection();
    expect(state(monitor)).toEqual({ isOnline: false, problem: 'no-internet' });
    expect(warn).toHaveBeenCalledWith('Connectivity check failed:', expect.any(Error));
  });

  it('a check while one runs is dropped, and the end of a check is noted', async () => {
    let answer: (result: HealthResult) => void = () => {};
    const checkApi = vi.fn(() => new Promise<HealthResult>((resolve) => (answer = resolve)));
    const monitor = new ConnectivityMonitor({
      deviceOffline: () => false,
      checkApi,
      explainApiFailure: () => Promise.resolve('api-down'),
    });
    const first = monitor.checkConnection();
    expect(monitor.isChecking).toBe(true);
    await monitor.checkConnection();
    expect(checkApi).toHaveBeenCalledTimes(1);
    vi.setSystemTime(new Date('2027-03-01T10:00:05Z'));
    answer('ok');
    await first;
    expect(monitor.isChecking).toBe(false);
    expect(monitor.lastChecked).toBe(new Date('2027-03-01T10:00:05Z').getTime());
  });
});

describe('the schedule', () => {
  it('checks at once, after 1, 3, 8 and 20 s, then every 30 s; stopping ends it', async () => {
    const { network, monitor } = fakeNetwork();
    const stop = monitor.init();
    expect(network.healthChecks).toBe(1);
    for (const [at, count] of [
      [1000, 2],
      [3000, 3],
      [8000, 4],
      [20000, 5],
      [30000, 6],
      [60000, 7],
    ] as const) {
      await vi.advanceTimersByTimeAsync(at - Date.now() + new Date('2027-03-01T10:00:00Z').getTime());
      expect(network.healthChecks, `after ${at} ms`).toBe(count);
    }
    stop();
    window.dispatchEvent(new Event('online'));
    await vi.advanceTimersByTimeAsync(120000);
    expect(network.healthChecks).toBe(7);
  });

  it('an "offline" event counts one failure, and the retry 3 s later goes offline with "offline"', async () => {
    const { network, monitor } = fakeNetwork();
    stops.push(monitor.init());
    await vi.advanceTimersByTimeAsync(25000);
    const before = network.healthChecks;
    network.offline = true;
    window.dispatchEvent(new Event('offline'));
    await vi.advanceTimersByTimeAsync(0);
    expect(state(monitor)).toEqual({ isOnline: true, problem: null });
    await vi.advanceTimersByTimeAsync(3000);
    expect(state(monitor)).toEqual({ isOnline: false, problem: 'offline' });
    // A device that reports itself offline needs no health call.
    expect(network.healthChecks).toBe(before);
  });

  it('becoming visible with the network still down changes nothing for 10 s, then retries', async () => {
    const { network, monitor } = fakeNetwork();
    stops.push(monitor.init());
    // Just after the 30 s check: the next one of the schedule is due at 60 s.
    await vi.advanceTimersByTimeAsync(31000);
    expect(network.healthChecks).toBe(6);
    network.health = 'error';
    network.internet = false;
    document.dispatchEvent(new Event('visibilitychange'));
    // The check 1.5 s after becoming visible fails inside the grace period.
    await vi.advanceTimersByTimeAsync(1500);
    expect(network.healthChecks).toBe(7);
    expect(state(monitor)).toEqual({ isOnline: true, problem: null });
    // Its retry waits for the end of the grace period (8.5 s more), not the usual 3 s.
    await vi.advanceTimersByTimeAsync(8499);
    expect(network.healthChecks).toBe(7);
    expect(state(monitor)).toEqual({ isOnline: true, problem: null });
    await vi.advanceTimersByTimeAsync(1);
    expect(network.healthChecks).toBe(8);
    // The failure inside the grace period still counted: this second one takes the monitor offline.
    expect(state(monitor)).toEqual({ isOnline: false, problem: 'no-internet' });
  });
});

describe('reconnect listeners', () => {
  it('coming back online runs the sync trigger exactly once', async () => {
    const { network, monitor } = fakeNetwork();
    const triggerSync = vi.fn();
    monitor.onReconnect(triggerSync);
    await monitor.checkConnection();
    expect(triggerSync).not.toHaveBeenCalled();

    network.health = 'error';
    await monitor.checkConnection();
    await monitor.checkConnection();
    expect(monitor.isOnline).toBe(false);
    network.health = 'ok';
    await monitor.checkConnection();
    await monitor.checkConnection();
    await vi.advanceTimersByTimeAsync(10000);
    expect(triggerSync).toHaveBeenCalledTimes(1);
  });

  it('run in order; one that fails is logged and the others still run; a removed one is not called', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { network, monitor } = fakeNetwork();
    const calls: string[] = [];
    monitor.onReconnect(() => {
      calls.push('throws');
      throw new Error('first');
    });
    monitor.onReconnect(() => {
      calls.push('rejects');
      return Promise.reject(new Error('second'));
    });
    const remove = monitor.onReconnect(() => calls.push('removed'));
    monitor.onReconnect(() => calls.push('last'));
    remove();

    network.health = 'error';
    await monitor.checkConnection();
    await monitor.checkConnection();
    network.health = 'ok';
    await monitor.checkConnection();
    await vi.advanceTimersByTimeAsync(0);
    expect(calls).toEqual(['throws', 'rejects', 'last']);
    expect(error).toHaveBeenCalledWith('Reconnect listener error:', new Error('first'));
    expect(error).toHaveBeenCalledWith('Reconnect listener error:', new Error('second'));
  });
});
