import { render, screen } from '@testing-library/svelte';
import { beforeEach, describe, expect, it, vi } from 'vitest';

const isSignedInAdministrator = vi.fn<() => Promise<boolean>>();
const getAdminInfo = vi.fn();
const readTextFile = vi.fn<(path: string) => Promise<string>>();
const openDialog = vi.fn<() => Promise<string | null>>();
const confirmDialog = vi.fn<() => Promise<boolean>>();
const replaceResult = vi.fn();
vi.mock('$lib/services/analysis/points/opening', () => ({
  isSignedInAdministrator,
  isDesktopPlatform: () => Promise.resolve(true),
}));
vi.mock('$lib/services/analysis/admin/admin', async (original) => ({
  ...(await original<object>()),
  getAdminInfo,
  replaceResult,
}));
vi.mock('$lib/native/fs', async (original) => ({ ...(await original<object>()), readTextFile }));
vi.mock('$lib/native/dialog', async (original) => ({
  ...(await original<object>()),
  open: openDialog,
  confirm: confirmDialog,
}));
const toastError = vi.fn();
vi.mock('svelte-sonner', () => ({ toast: { error: toastError, success: vi.fn(), warning: vi.fn() } }));

const { default: ResultAdminPanel } = await import('./result-admin-panel.svelte');

const INFO = {
  resultVersion: 2,
  edited: false,
  noticeDueAt: null,
  reanalyses: [],
  ownerHorses: [],
  horseAnalyses: [],
};
const props = { analysisId: 'a1', analysis: { gait: 'trot', status: 'completed' }, onChanged: vi.fn() };
const settle = () => new Promise((resolve) => setTimeout(resolve, 20));

describe('result administration panel', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    getAdminInfo.mockResolvedValue(INFO);
  });

  it('asks nothing of the backend and shows nothing for a user without the role', async () => {
    isSignedInAdministrator.mockResolvedValue(false);
    render(ResultAdminPanel, props);
    await settle();
    expect(getAdminInfo).not.toHaveBeenCalled();
    expect(screen.queryByTestId('result-admin-panel')).toBeNull();
  });

  it('refuses a JSON array as the replacement before any confirmation', async () => {
    isSignedInAdministrator.mockResolvedValue(true);
    openDialog.mockResolvedValue('/picked/result.json');
    readTextFile.mockResolvedValue('[{"passes": []}]');
    render(ResultAdminPanel, props);
    const replace = await screen.findByRole('button', { name: 'Replace JSON' });
    replace.click();
    await settle();
    expect(toastError).toHaveBeenCalledWith('The file is not a valid analysis JSON.');
    expect(confirmDialog).not.toHaveBeenCalled();
    expect(replaceResult).not.toHaveBeenCalled();
  });
});
