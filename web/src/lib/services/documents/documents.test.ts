import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { tokenExpiringIn, type FakeAnswer, type SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import { freshOfflineServices } from '../testing';

type Documents = typeof import('./index');

const MIB = 1_048_576;
const FOLDER = '/data/pelmora/horse-documents';

let device: FakeDevice;
let s: Awaited<ReturnType<typeof freshOfflineServices>>;
let d: Documents;
let answer: (request: SentRequest) => FakeAnswer;

const doc = (documentId: string, sizeBytes = 1000, extra: Record<string, unknown> = {}) => ({
  documentId,
  horseId: 'h1',
  horseName: 'Aurora',
  displayName: documentId,
  originalFileName: `${documentId}.pdf`,
  contentType: 'application/pdf',
  sizeBytes,
  category: 'other',
  indexStatus: 'indexed',
  uploadedByUserId: 'user-1',
  createdAt: '2025-01-01T10:00:00Z',
  ...extra,
});

// The backend answers the list and each document's link; the link answers the document's bytes.
function backend(list: ReturnType<typeof doc>[]) {
  answer = (request) => {
    if (request.path === '/documents') return { body: list };
    const link = /^\/horse-documents\/([^/]+)\/url$/.exec(request.path);
    if (link) return { body: { url: `https://acct.blob.core.windows.net/d/${link[1]}?sig=x` } };
    const file = /\/d\/([^?]+)\?sig=x$/.exec(request.url);
    const size = list.find((item) => item.documentId === file?.[1])?.sizeBytes;
    if (size !== undefined) return { body: 'x'.repeat(size), headers: { 'content-type': 'application/pdf' } };
    return { status: 500, body: { message: 'down' } };
  };
}

// Both the session in memory and the native token store, which the backend door reads.
function signInAs(userId: string) {
  const token = tokenExpiringIn(3600, { sub: userId });
  const stored = device.commands.get_auth_token!({}) as Record<string, unknown>;
  device.commands.get_auth_token = () => ({ ...stored, token, userId });
  s.currentUser.set({ token, refreshToken: 'r', username: 'u', email: 'e', isEmailVerified: true });
}

async function loadAll(list: ReturnType<typeof doc>[]) {
  backend(list);
  const answered = await d.getAllHorseDocuments();
  await d.documentCopiesSettled();
  return answered;
}

beforeEach(async () => {
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  answer = () => ({ status: 500, body: { message: 'down' } });
  device = fakeDevice({ http: (request) => answer(request) });
  s = await freshOfflineServices(device);
  d = await import('./index');
});
afterEach(() => device.dispose());

describe('document lists', () => {
  it('answers the saved list when the backend fails, and passes the failure on without one', async () => {
    await expect(d.getAllHorseDocuments()).rejects.toMatchObject({ status: 500 });
    await loadAll([doc('a')]);
    answer = () => ({ status: 503, body: { message: 'down' } });
    await expect(d.getAllHorseDocuments()).resolves.toMatchObject([{ documentId: 'a' }]);
    // A refusal is the caller's to see, not a reason to show the saved list.
    answer = () => ({ status: 403, body: { message: 'no' } });
    await expect(d.getAllHorseDocuments()).rejects.toMatchObject({ status: 403 });
  });

  it("never shows one account's saved list or copies to another", async () => {
    await loadAll([doc('a')]);
    signInAs('user-2');
    answer = () => ({ status: 503, body: { message: 'down' } });
    await expect(d.getAllHorseDocuments()).rejects.toMatchObject({ status: 503 });
    await expect(d.getDocumentCopyPath('a')).resolves.toBeNull();
  });

  it('replaces an edited document in the saved lists, keeping its horse name, and drops a deleted one with its copy', async () => {
    await loadAll([doc('a'), doc('b')]);
    await d.updateSavedDocument('a', { ...doc('a', 1000, { displayName: 'Renamed' }), horseName: '' });
    await d.updateSavedDocument('b', null);
    expect(await d.getSavedDocumentList('__all__')).toMatchObject([
      { displayName: 'Renamed', horseName: 'Aurora' },
    ]);
    expect(device.files.files.has(`${FOLDER}/user-1/b.pdf`)).toBe(false);
  });
});

describe('document copies', () => {
  it('copies documents above 0 and up to 5 MiB only', { timeout: 30_000 }, async () => {
    await loadAll([doc('exact', 5 * MIB), doc('over', 5 * MIB + 1), doc('empty', 0)]);
    expect([...device.files.files.keys()].filter((path) => path.endsWith('.pdf'))).toEqual([
      `${FOLDER}/user-1/exact.pdf`,
    ]);
    expect(await d.getDocumentCacheStats()).toEqual({ totalSize: 5 * MIB, totalFiles: 1 });
  });

  // The copies are seeded in the index with their sizes, so that no 30 MiB cross the fake bridge.
  function seedCopies(sizes: Record<string, number>) {
    const files: Record<string, unknown> = {};
    Object.entries(sizes).forEach(([id, size], order) => {
      device.files.put(`${FOLDER}/user-1/${id}.pdf`, 'x');
      files[`user-1:${id}`] = { localPath: `${FOLDER}/user-1/${id}.pdf`, size, lastAccessedAt: order };
    });
    device.files.put(`${FOLDER}/_index.json`, JSON.stringify({ files, lists: {} }));
  }

  it('copies nothing past the 30 MiB share', async () => {
    seedCopies(Object.fromEntries(Array.from({ length: 6 }, (_, i) => [`d${i}`, 5 * MIB])));
    await loadAll([...Array.from({ length: 6 }, (_, i) => doc(`d${i}`, 5 * MIB)), doc('small', 1000)]);
    expect(await d.getDocumentCacheStats()).toEqual({ totalSize: 30 * MIB, totalFiles: 6 });
  });

  it('trims the oldest-opened copies to 24 MiB when a list is saved over the share', async () => {
    const ids = Array.from({ length: 7 }, (_, i) => `d${i}`);
    seedCopies(Object.fromEntries(ids.map((id) => [id, 5 * MIB])));
    await d.saveDocumentList(
      '__all__',
      ids.map((id) => doc(id, 5 * MIB)),
      d.getHorseDocumentUrl,
    );
    expect(await d.getDocumentCacheStats()).toEqual({ totalSize: 20 * MIB, totalFiles: 4 });
    expect(device.files.files.has(`${FOLDER}/user-1/d0.pdf`)).toBe(false);
    expect(device.files.files.has(`${FOLDER}/user-1/d6.pdf`)).toBe(true);
  });

  it('removes the copy of a document that no saved list holds any more', async () => {
    await loadAll([doc('a'), doc('b')]);
    await d.saveDocumentList('__all__', [doc('a')], d.getHorseDocumentUrl);
    expect(device.files.files.has(`${FOLDER}/user-1/b.pdf`)).toBe(false);
    expect(device.files.files.has(`${FOLDER}/user-1/a.pdf`)).toBe(true);
  });

  it('drops the entry of a copy deleted outside the application and opens the download link', async () => {
    await loadAll([doc('a')]);
    device.files.files.delete(`${FOLDER}/user-1/a.pdf`);
    device.commands['plugin:opener|open_url'] = () => null;
    await d.openHorseDocument('a');
    expect(device.called('plugin:opener|open_url')).toEqual([
      { url: 'https://acct.blob.core.windows.net/d/a?sig=x' },
    ]);
    expect(await d.getDocumentCacheStats()).toEqual({ totalSize: 0, totalFiles: 0 });
  });

  it('opens the local copy when there is one', async () => {
    await loadAll([doc('a')]);
    device.commands['plugin:opener|open_path'] = () => null;
    await d.openHorseDocument('a');
    expect(device.called('plugin:opener|open_path')).toEqual([{ path: `${FOLDER}/user-1/a.pdf` }]);
  });

  it('never removes a file outside its folder that an edited index names', async () => {
    device.files.put('/home/rider/notes.txt', 'mine');
    device.files.put(
      `${FOLDER}/_index.json`,
      JSON.stringify({
        files: { 'user-1:x': { localPath: '/home/rider/notes.txt', size: 4, lastAccessedAt: 0 } },
        lists: {},
      }),
    );
    await d.cleanupDocumentCache();
    expect(device.files.files.has('/home/rider/notes.txt')).toBe(true);
    await expect(d.getDocumentCopyPath('x')).resolves.toBeNull();
  });

  it('skips document ids that are not safe file names', async () => {
    await loadAll([doc('../../escape'), doc('fine')]);
    expect((await d.getDocumentCacheStats()).totalFiles).toBe(1);
  });
});

describe('uploading a document', () => {
  const upload = () =>
    d.uploadHorseDocument('h1', new File(['%PDF-1.4'], 'cert.pdf', { type: 'application/pdf' }), false);

  it('sends the file and the reading choice as a form, and answers the stored document', async () => {
    let sent: SentRequest | null = null;
    answer = (request) => {
      sent = request;
      return { body: { document: doc('new'), indexOutcome: 'skipped' } };
    };
    await expect(upload()).resolves.toMatchObject({
      document: { documentId: 'new' },
      indexOutcome: 'skipped',
    });
    expect(sent).toMatchObject({ method: 'POST', path: '/horses/h1/documents' });
    // (jsdom's files lack the stream that the form encoder reads, so only the parts are checked.)
    expect(sent!.body).toMatch(/name="file"[\s\S]*name="aiRead"\r\n\r\nfalse\r\n/);
  });

  it('hands over the stored document when the same file is sent again, and only then', async () => {
    const stored = doc('kept', 1000, { displayName: 'Influenza certificate' });
    answer = () => ({
      status: 409,
      body: {
        message: 'This file is already stored for this horse.',
        code: 'DUPLICATE_DOCUMENT',
        document: stored,
      },
    });
    const duplicate = await upload().catch((error: unknown) => error);
    expect(duplicate).toMatchObject({ status: 409 });
    expect(d.alreadyStoredDocument(duplicate)).toEqual(stored);
    for (const [status, body] of [
      [409, { message: 'Conflict' }],
      [409, { message: 'Conflict', document: 'kept' }],
      [413, { message: 'Too large', document: stored }],
      [500, { message: 'down' }],
    ] as const) {
      answer = () => ({ status, body });
      expect(d.alreadyStoredDocument(await upload().catch((error: unknown) => error))).toBeNull();
    }
    expect(d.alreadyStoredDocument(new Error('409'))).toBeNull();
  });
});

describe('opening a document', () => {
  it.each([
    ['https://acct.blob.core.windows.net/d/a?sig=x', true],
    ['http://acct.blob.core.windows.net/d/a?sig=x', false],
    ['https://evil.example/acct.blob.core.windows.net', false],
    ['http://127.0.0.1:7071/api/files/documents/a/file.pdf?sig=x', true],
    ['http://127.0.0.1:7071/other/a.pdf', false],
    ['file:///etc/passwd', false],
    ['not a link', false],
  ])('accepts %s as a download link: %s', (url, accepted) => {
    expect(d.isDocumentDownloadUrl(url)).toBe(accepted);
  });

  it('refuses a download link elsewhere', async () => {
    answer = () => ({ body: { url: 'https://evil.example/a.pdf' } });
    await expect(d.openHorseDocument('a')).rejects.toThrow(d.DOCUMENT_LINK_REFUSED);
  });
});

describe('document helpers', () => {
  it.each([
    [0, '1 KB'],
    [1536, '2 KB'],
    [1_048_575, '1024 KB'],
    [1_048_576, '1.0 MB'],
    [15_728_640, '15.0 MB'],
  ])('formats %i bytes as %s', (bytes, text) => {
    expect(d.formatDocumentSize(bytes)).toBe(text);
  });

  it('links a found date to a new diary entry, with a reminder only for a planned date', () => {
    const reference = {
      horseId: 'h 1',
      dateId: 'd1',
      date: '2025-05-01',
      due: false,
      title: 'Booster',
      fileName: 'cert.pdf',
    };
    const link = new URL(d.diaryEntryFromFileDateLink('vaccinations', reference), 'http://x');
    expect(link.pathname).toBe('/app/horses/h%201');
    expect(Object.fromEntries(link.searchParams)).toEqual({
      category: 'vaccinations',
      action: 'add',
      date: '2025-05-01',
      note: 'Booster (cert.pdf)',
      fromFileDate: 'd1',
    });
    const planned = new URL(
      d.diaryEntryFromFileDateLink('vaccinations', { ...reference, due: true, title: 'x'.repeat(600) }),
      'http://x',
    );
    expect(planned.searchParams.get('reminderDate')).toBe('2025-05-01');
    expect(planned.searchParams.get('note')).toHaveLength(500);
  });

  it.each([
    [4800, 3600, 2400, 1800],
    [1200, 800, 1200, 800],
    [1, 10_000, 1, 2400],
  ])('prepares a %ix%i photo as %ix%i', (width, height, w, h) => {
    expect(d.preparedSize(width, height)).toEqual({ width: w, height: h });
  });

  it.each([
    ['scan.final.png', 'scan.final.jpg'],
    ['.png', 'photo.jpg'],
    ['photo', 'photo.jpg'],
  ])('names the prepared %s as %s', (name, prepared) => {
    expect(d.preparedName(name)).toBe(prepared);
  });
});
