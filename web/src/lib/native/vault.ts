// The secure-storage vault: a snapshot file of records that earlier versions wrote. This version
// only reads and removes them; the password and key derivation are the native side's.

import { invokePlugin } from './core';

function fromBase64(text: string): Uint8Array {
  const binary = atob(text);
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

/** The records of one client. */
export class Store {
  constructor(
    readonly snapshotPath: string,
    readonly client: string,
  ) {}

  /** The record's bytes, or null when there is none. */
  async get(key: string): Promise<Uint8Array | null> {
    const value = await invokePlugin<string | null>('vault', 'get_store_record', {
      snapshotPath: this.snapshotPath,
      client: this.client,
      key,
    });
    return value === null ? null : fromBase64(value);
  }

  /** Removes the record (kept until `Vault.save`); answers its bytes, or null when there was none. */
  async remove(key: string): Promise<Uint8Array | null> {
    const value = await invokePlugin<string | null>('vault', 'remove_store_record', {
      snapshotPath: this.snapshotPath,
      client: this.client,
      key,
    });
    return value === null ? null : fromBase64(value);
  }
}

export class Client {
  constructor(
    readonly snapshotPath: string,
    readonly name: string,
  ) {}

  getStore(): Store {
    return new Store(this.snapshotPath, this.name);
  }
}

export class Vault {
  private constructor(readonly snapshotPath: string) {}

  /** Opens the snapshot (a missing one is empty); rejects when it cannot be read. */
  static async load(snapshotPath: string): Promise<Vault> {
    await invokePlugin('vault', 'initialize', { snapshotPath });
    return new Vault(snapshotPath);
  }

  /** Rejects when the snapshot has no such client. */
  async loadClient(name: string): Promise<Client> {
    await invokePlugin('vault', 'load_client', { snapshotPath: this.snapshotPath, client: name });
    return new Client(this.snapshotPath, name);
  }

  async createClient(name: string): Promise<Client> {
    await invokePlugin('vault', 'create_client', { snapshotPath: this.snapshotPath, client: name });
    return new Client(this.snapshotPath, name);
  }

  /** Writes the snapshot back when a record was removed. */
  async save(): Promise<void> {
    await invokePlugin('vault', 'save', { snapshotPath: this.snapshotPath });
  }
}
