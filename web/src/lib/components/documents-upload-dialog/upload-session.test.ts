import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiClientError } from '$lib/api/errors';
import type { Horse } from '$lib/services/horses';

const core = vi.hoisted(() => ({ horses: [] as unknown[], ensure: vi.fn(() => Promise.resolve()) }));
vi.mock('$lib/services/core-data/core-data.svelte', () => ({ coreDataStore: core }));

const profile = vi.hoisted(() => ({ current: { userId: 'me', userRoles: [] as { roleName: string }[] } }));
vi.mock('$lib/services/user-profile', async (actual) => ({
  ...(await actual<typeof import('$lib/services/user-profile')>()),
  getUserProfile: vi.fn(() => Promise.resolve(profile.current)),
}));

const uploads = vi.hoisted(() => ({ answers: new Map<string, unknown>(), calls: [] as unknown[][] }));
vi.mock('$lib/services/documents', async (actual) => ({
  ...(await actual<typeof import('$lib/services/documents')>()),
  prepareDocumentFile: vi.fn((file: File) => Promise.resolve(file)),
  uploadHorseDocument: vi.fn((horseId: string, file: File, readWithAi: boolean) => {
    uploads.calls.push([horseId, file.name, readWithAi]);
    const answer = uploads.answers.get(file.name);
    return answer instanceof Error ? Promise.reject(answer) : Promise.resolve(answer);
  }),
}));

const { UploadSession, outcomeKey } = await import('./upload-session.svelte');
const { documentsUploadDialog } = await import('$lib/services/documents-upload-dialog.svelte');
const { MAX_DOCUMENT_BYTES, READ_WITH_AI_KEY } = await import('$lib/services/documents');

const horse = (horseId: string, extra: Partial<Horse> = {}): Horse => ({
  horseId,
  name: horseId,
  ownerId: 'me',
  ...extra,
});

const file = (name: string, type: string, size = 10): File => {
  const made = new File(['x'], name, { type });
  Object.defineProperty(made, 'size', { value: size });
  return made;
};

const apiError = (status: number, message: string, body: unknown = null) =>
  new ApiClientError(message, { status, statusText: '', correlationId: 'c', body });

beforeEach(() => {
  core.horses = [horse('h1')];
  profile.current = { userId: 'me', userRoles: [] };
  uploads.answers.clear();
  uploads.calls = [];
  localStorage.clear();
});

describe('choosing the horse', () => {
  it('selects the only horse, the preselected one, or none of two', async () => {
    const only = new UploadSession();
    await only.start(null);
    only.autoSelect(null);
    expect(only.selectedHorseId).toBe('h1');

    core.horses = [horse('h1'), horse('h2')];
    const two = new UploadSession();
    await two.start(null);
    two.autoSelect(null);
    expect(two.selectedHorseId).toBe('');
    two.autoSelect('h2');
    expect(two.selectedHorseId).toBe('h2');
  });

  it('lists shared horses only with edit access to their files', async () => {
    core.horses = [
      horse('own'),
      horse('can-edit', { ownerId: 'x', isShared: true, access: { files: 'edit' } } as never),
      horse('view-only', { ownerId: 'x', isShared: true, access: { files: 'view' } } as never),
    ];
    const session = new UploadSession();
    await session.start(null);
    expect(session.horses.map((h) => h.horseId)).toEqual(['own', 'can-edit']);
  });

  it("gives an administrator the preselected horse of another user, which then has no 'View files'", async () => {
    core.horses = [
      horse('own'),
      horse('theirs', { ownerId: 'x', isShared: true, access: { files: 'view' } } as never),
    ];
    profile.current = { userId: 'me', userRoles: [{ roleName: 'Admin' }] };
    const session = new UploadSession();
    await session.start('theirs');
    expect([session.isAdmin, session.selectedHorseId, session.pickedRemotely]).toEqual([
      true,
      'theirs',
      true,
    ]);
  });
});

describe('adding files', () => {
  it('refuses other types and PDFs over 15 MB, and takes large photos', () => {
    const session = new UploadSession();
    const refused = session.addFiles([
      file('notes.txt', 'text/plain'),
      file('big.pdf', 'application/pdf', MAX_DOCUMENT_BYTES + 1),
      file('edge.pdf', 'application/pdf', MAX_DOCUMENT_BYTES),
      file('huge.jpg', 'image/jpeg', 16 * 1024 * 1024),
    ]);
    expect(refused).toEqual([
      { key: 'documents.unsupportedType', name: 'notes.txt' },
      { key: 'documents.fileTooLarge', name: 'big.pdf' },
    ]);
    expect(session.entries.map((entry) => [entry.file.name, entry.state])).toEqual([
      ['edge.pdf', 'queued'],
      ['huge.jpg', 'queued'],
    ]);
  });
});

describe('uploading', () => {
  it('reports each outcome, carries on after a failure and counts only new files', async () => {
    const session = new UploadSession();
    await session.start(null);
    session.autoSelect(null);
    uploads.answers.set('new.pdf', {
      document: { displayName: 'Vet report 2026-03-01' },
      indexOutcome: 'indexed',
    });
    uploads.answers.set(
      'dup.pdf',
      apiError(409, 'Conflict', { document: { documentId: 'doc-1', displayName: 'Saved earlier' } }),
    );
    uploads.answers.set('refused.pdf', apiError(413, 'The file is too large.'));
    uploads.answers.set('broken.pdf', new TypeError('network'));
    session.addFiles(
      ['new.pdf', 'dup.pdf', 'refused.pdf', 'broken.pdf'].map((n) => file(n, 'application/pdf')),
    );
    const before = documentsUploadDialog.uploadVersion;

    await session.upload('Upload failed. Please try again.');

    expect(
      session.entries.map(({ state, resultName, outcome, error }) => ({ state, resultName, outcome, error })),
    ).toEqual([
      { state: 'done', resultName: 'Vet report 2026-03-01', outcome: 'indexed', error: undefined },
      { state: 'done', resultName: 'Saved earlier', outcome: 'duplicate', error: undefined },
      { state: 'error', resultName: undefined, outcome: undefined, error: 'The file is too large.' },
      {
        state: 'error',
        resultName: undefined,
        outcome: undefined,
        error: 'Upload failed. Please try again.',
      },
    ]);
    expect(session.allFinished).toBe(true);
    expect(documentsUploadDialog.uploadVersion).toBe(before + 1);
  });

  it('does not move the upload counter for duplicates alone, nor send without a horse', async () => {
    core.horses = [horse('h1'), horse('h2')];
    const session = new UploadSession();
    await session.start(null);
    session.addFiles([file('dup.pdf', 'application/pdf')]);
    await session.upload('failed');
    expect(uploads.calls).toEqual([]);

    session.selectedHorseId = 'h2';
    uploads.answers.set('dup.pdf', apiError(409, 'Conflict'));
    const before = documentsUploadDialog.uploadVersion;
    await session.upload('failed');
    expect(session.entries[0]?.outcome).toBe('duplicate');
    expect(documentsUploadDialog.uploadVersion).toBe(before);
  });

  it('sends the AI switch and keeps it for the next dialog', async () => {
    const session = new UploadSession();
    expect(session.readWithAi).toBe(true);
    session.readWithAi = false;
    expect(localStorage.getItem(READ_WITH_AI_KEY)).toBe('false');
    await session.start(null);
    session.autoSelect(null);
    uploads.answers.set('a.png', { document: { displayName: 'a.jpg' }, indexOutcome: 'skipped' });
    session.addFiles([file('a.png', 'image/png')]);
    await session.upload('failed');
    expect(uploads.calls).toEqual([['h1', 'a.png', false]]);
    expect(new UploadSession().readWithAi).toBe(false);
  });
});

it.each([
  ['indexed', 'documents.outcomeIndexed'],
  ['skipped', 'documents.outcomeSkipped'],
  ['ai_unavailable', 'documents.outcomeAiUnavailable'],
  ['duplicate', 'documents.outcomeDuplicate'],
  ['index_failed', 'documents.outcomeIndexFailed'],
  [undefined, 'documents.outcomeIndexFailed'],
])('outcome %s reads as %s', (outcome, key) => {
  expect(outcomeKey(outcome)).toBe(key);
});
