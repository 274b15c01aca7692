// The blob store behind upload sessions (Azurite locally). Uploads go straight from the client to
// a SAS URL of one blob; the service only reads the uncommitted block list and commits it.
import type { Readable } from 'node:stream';
import {
  BlobSASPermissions,
  BlobServiceClient,
  type ContainerClient,
  StorageSharedKeyCredential,
  generateBlobSASQueryParameters,
  SASProtocol,
} from '@azure/storage-blob';

export interface BlobOptions {
  // Blob service endpoint including the account segment, e.g. http://127.0.0.1:10000/devstoreaccount1
  endpoint: string;
  accountName: string;
  accountKey: string;
  container: string;
}

export interface StoredBlock {
  name: string;
  size: number;
}

export class BlobStore {
  private readonly credential: StorageSharedKeyCredential;
  private readonly containerClient: ContainerClient;
  private ready: Promise<void> | null = null;

  constructor(private readonly options: BlobOptions) {
    this.credential = new StorageSharedKeyCredential(options.accountName, options.accountKey);
    const service = new BlobServiceClient(options.endpoint, this.credential, {
      retryOptions: { maxTries: 2, tryTimeoutInMs: 15_000 },
    });
    this.containerClient = service.getContainerClient(options.container);
  }

  // Creates the container on first use; a failure is forgotten so that the next call tries again.
  private ensureContainer(): Promise<void> {
    this.ready ??= this.containerClient
      .createIfNotExists()
      .then(() => undefined)
      .catch((err: unknown) => {
        this.ready = null;
        throw err;
      });
    return this.ready;
  }

  // A SAS URL of the blob on `publicEndpoint` when given, else on the service's own endpoint.
  async uploadUrl(blobName: string, validForMs: number, publicEndpoint: string | null = null): Promise<string> {
    await this.ensureContainer();
    const blob = this.containerClient.getBlockBlobClient(blobName);
    const sas = generateBlobSASQueryParameters(
      {
        containerName: this.options.container,
        blobName,
        permissions: BlobSASPermissions.parse('rcw'),
        startsOn: new Date(Date.now() - 5 * 60_000),
        expiresOn: new Date(Date.now() + validForMs),
        protocol: SASProtocol.HttpsAndHttp,
      },
      this.credential,
    ).toString();
    const url = publicEndpoint && blob.url.startsWith(this.options.endpoint)
      ? `${publicEndpoint.replace(/\/+$/, '')}${blob.url.slice(this.options.endpoint.replace(/\/+$/, '').length)}`
      : blob.url;
    return `${url}?${sas}`;
  }

  // Blocks staged but not yet committed; an absent blob has none.
  async uncommittedBlocks(blobName: string): Promise<StoredBlock[]> {
    await this.ensureContainer();
    try {
      const list = await this.containerClient.getBlockBlobClient(blobName).getBlockList('uncommitted');
      return (list.uncommittedBlocks ?? []).map((b) => ({ name: b.name, size: b.size }));
    } catch (err) {
      if ((err as { statusCode?: number }).statusCode === 404) return [];
      throw err;
    }
  }

  async commit(blobName: string, blockIds: string[]): Promise<void> {
    await this.containerClient.getBlockBlobClient(blobName).commitBlockList(blockIds, {
      blobHTTPHeaders: { blobContentType: 'video/mp4' },
    });
  }

  async committedSize(blobName: string): Promise<number> {
    const props = await this.containerClient.getBlockBlobClient(blobName).getProperties();
    return props.contentLength ?? 0;
  }

  // A part of a committed blob, `count` bytes from `offset`.
  async download(blobName: string, offset: number, count: number): Promise<NodeJS.ReadableStream> {
    const answer = await this.containerClient.getBlockBlobClient(blobName).download(offset, count);
    if (!answer.readableStreamBody) throw new Error(`The blob store sent no body for ${blobName}`);
    return answer.readableStreamBody;
  }

  async uploadStream(blobName: string, stream: Readable): Promise<void> {
    await this.ensureContainer();
    await this.containerClient.getBlockBlobClient(blobName).uploadStream(stream, 4 * 1024 * 1024, 4, {
      blobHTTPHeaders: { blobContentType: 'video/mp4' },
    });
  }
}
