// The self-updater: the endpoint, its signing key and the signature check are the native side's;
// the page can only ask for the release it found and have it installed.

import { Channel, invokePlugin } from './core';

export type DownloadEvent =
  | { event: 'Started'; data: { contentLength: number | null } }
  | { event: 'Progress'; data: { chunkLength: number } }
  | { event: 'Finished' };

interface UpdateMetadata {
  rid: number;
  available: boolean;
  currentVersion: string;
  version: string;
  date: string | null;
  body: string;
}

export class Update {
  readonly available: boolean;
  readonly currentVersion: string;
  readonly version: string;
  readonly date: string | null;
  /** Release notes; may be empty. */
  readonly body: string;
  readonly #rid: number;

  constructor(metadata: UpdateMetadata) {
    this.#rid = metadata.rid;
    this.available = metadata.available;
    this.currentVersion = metadata.currentVersion;
    this.version = metadata.version;
    this.date = metadata.date;
    this.body = metadata.body;
  }

  /** Fetches the release and verifies its signature. */
  download(onEvent?: (event: DownloadEvent) => void): Promise<void> {
    return withProgress('download', this.#rid, onEvent);
  }

  /** Replaces the installed application with the downloaded release; it runs after a relaunch. */
  async install(): Promise<void> {
    await invokePlugin('updater', 'install', { rid: this.#rid });
  }

  downloadAndInstall(onEvent?: (event: DownloadEvent) => void): Promise<void> {
    return withProgress('download_and_install', this.#rid, onEvent);
  }
}

async function withProgress(
  command: 'download' | 'download_and_install',
  rid: number,
  onEvent?: (event: DownloadEvent) => void,
): Promise<void> {
  const channel = new Channel<DownloadEvent>((event) => onEvent?.(event));
  try {
    await invokePlugin('updater', command, { rid, onEvent: channel });
  } finally {
    channel.close();
  }
}

/** A newer release, or null when this is the latest. */
export async function check(): Promise<Update | null> {
  const metadata = await invokePlugin<UpdateMetadata | null>('updater', 'check');
  return metadata ? new Update(metadata) : null;
}
