import { afterEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import { Vault } from './vault';

afterEach(() => clearMocks());

const snapshotPath = '/data/com.tandivo.pelmora/auth-tokens.hold';

describe('vault', () => {
  it('reads and removes a record as bytes, then saves', async () => {
    const tokens = '{"token":"t","refreshToken":"r"}';
    const handler = vi.fn((cmd: string) => (cmd.endsWith('_store_record') ? btoa(tokens) : null));
    mockIpc(handler);

    const vault = await Vault.load(snapshotPath);
    const store = (await vault.loadClient('pelmora-auth')).getStore();
    const record = await store.get('tokens');
    expect(new TextDecoder().decode(record ?? undefined)).toBe(tokens);
    await store.remove('tokens');
    await vault.save();

    expect(handler.mock.calls).toEqual([
      ['plugin:vault|initialize', { snapshotPath }],
      ['plugin:vault|load_client', { snapshotPath, client: 'pelmora-auth' }],
      ['plugin:vault|get_store_record', { snapshotPath, client: 'pelmora-auth', key: 'tokens' }],
      ['plugin:vault|remove_store_record', { snapshotPath, client: 'pelmora-auth', key: 'tokens' }],
      ['plugin:vault|save', { snapshotPath }],
    ]);
  });

  it('answers null for a missing record', async () => {
    mockIpc(() => null);
    const vault = await Vault.load(snapshotPath);
    await expect((await vault.createClient('pelmora-auth')).getStore().get('tokens')).resolves.toBeNull();
  });
});
