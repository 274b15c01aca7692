import { describe, expect, it, vi } from 'vitest';

const coordinator = vi.hoisted(() => ({ clearAll: vi.fn(() => Promise.resolve()) }));
vi.mock('$lib/services/cache/coordinator', () => ({ appCacheCoordinator: coordinator }));
const preferences = vi.hoisted(() => ({ resetPreferences: vi.fn(() => Promise.resolve()) }));
vi.mock('$lib/services/preferences', () => preferences);

const { clearApplicationData, formatMegabytes, KEPT_STORAGE_KEY } = await import('./clear-cache');

it.each([
  [0, '0 MB'],
  [1_048_576, '1 MB'],
  [13_212_057, '12.6 MB'],
  [524_288_000, '500 MB'],
])('%i bytes read as %s', (bytes, text) => {
  expect(formatMegabytes(bytes)).toBe(text);
});

describe('clearing', () => {
  it('keeps only the signed-in profile', async () => {
    localStorage.setItem(KEPT_STORAGE_KEY, '{"username":"demo"}');
    localStorage.setItem('pelmora-language', 'de');
    localStorage.setItem('pelmora_app_first_launch', 'true');
    sessionStorage.setItem('draft', 'x');

    await clearApplicationData();

    expect(coordinator.clearAll).toHaveBeenCalled();
    expect(preferences.resetPreferences).toHaveBeenCalled();
    expect(Object.keys(localStorage)).toEqual([KEPT_STORAGE_KEY]);
    expect(localStorage.getItem(KEPT_STORAGE_KEY)).toBe('{"username":"demo"}');
    expect(sessionStorage.length).toBe(0);
  });

  it('fails when a cache cannot be cleared, so the page can say so', async () => {
    coordinator.clearAll.mockRejectedValueOnce(new Error('disk'));
    localStorage.setItem('pelmora-language', 'de');
    await expect(clearApplicationData()).rejects.toThrow('disk');
  });
});
