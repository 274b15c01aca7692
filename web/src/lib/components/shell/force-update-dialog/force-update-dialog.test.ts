import { fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { clearMocks } from '$lib/native/mock';
import { fakeNative } from '$lib/native/testing/fake-native';
import { minVersionCheck } from '$lib/services/updates/min-version-check.svelte';
import ForceUpdateDialog from './force-update-dialog.svelte';

const install = vi.hoisted(() => ({ release: () => {} }));
vi.mock('$lib/services/updates/force-install', () => ({
  installRequiredUpdate: vi.fn(() => new Promise<void>((resolve) => (install.release = resolve))),
}));
const { installRequiredUpdate } = await import('$lib/services/updates/force-install');

async function backendRequires(minimum: string) {
  fakeNative({ appVersion: '1.4.2', http: () => ({ status: 200, body: { minClientVersion: minimum } }) });
  await minVersionCheck.check();
}

afterEach(async () => {
  await backendRequires('0.0.0');
  clearMocks();
});

describe('the force-update dialog', () => {
  it('covers the application with both versions and cannot be closed', async () => {
    await backendRequires('9.0.0');
    render(ForceUpdateDialog);
    const dialog = await screen.findByRole('dialog', { name: 'Update Required' });
    expect(dialog.textContent).toContain('Current version: 1.4.2');
    expect(dialog.textContent).toContain('Required version: 9.0.0');
    expect(dialog.textContent).toContain(
      'This version of Pelmora is no longer supported. Please update to continue.',
    );
    expect(screen.queryByRole('button', { name: 'Close' })).toBeNull();
    await new Promise((resolve) => setTimeout(resolve, 50));
    await fireEvent.keyDown(document.activeElement ?? dialog, { key: 'Escape' });
    await fireEvent.pointerDown(document.body);
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(screen.getByRole('dialog')).toBeTruthy();
  });

  it('installs once however often it is clicked, and stays when nothing was installed', async () => {
    await backendRequires('9.0.0');
    render(ForceUpdateDialog);
    const button = await screen.findByRole('button', { name: 'Install Update' });
    await fireEvent.click(button);
    await fireEvent.click(button);
    expect(installRequiredUpdate).toHaveBeenCalledTimes(1);
    expect(button.textContent?.trim()).toBe('Installing...');
    expect((button as HTMLButtonElement).disabled).toBe(true);
    install.release();
    await vi.waitFor(() => expect(button.textContent?.trim()).toBe('Install Update'));
    expect(screen.getByRole('dialog')).toBeTruthy();
  });

  it('is not shown for a sufficient version', async () => {
    await backendRequires('1.4');
    render(ForceUpdateDialog);
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
