import { fireEvent, render, waitFor } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HorseDocument } from '$lib/services/documents';
import { horseDocument } from '$lib/services/documents/testing';
import { documentsUploadDialog } from '$lib/services/documents-upload-dialog.svelte';
import { stubAnimations } from '$lib/utils/testing/dom';
import { horseFileDay, matchingHorseFiles, mayChangeDocument } from './horse-files-model';

const service = vi.hoisted(() => ({
  getHorseDocuments: vi.fn(),
  reindexHorseDocument: vi.fn(),
  openHorseDocument: vi.fn(),
}));
const toasts = vi.hoisted(() => ({ error: vi.fn(), success: vi.fn() }));

vi.mock('$app/navigation', () => ({ goto: vi.fn() }));
vi.mock('svelte-sonner', () => ({ toast: toasts }));
vi.mock('$lib/services/auth', async (original) => ({
  ...(await original<typeof import('$lib/services/auth')>()),
  getCurrentUserId: () => 'me',
}));
vi.mock('$lib/services/documents', async (original) => ({
  ...(await original<typeof import('$lib/services/documents')>()),
  ...service,
}));

const { default: HorseFilesTab } = await import('./horse-files-tab.svelte');

const doc = (fields: Partial<HorseDocument> = {}) =>
  horseDocument({ uploadedByUserId: 'owner', createdAt: '2025-03-05T23:30:00Z', ...fields });
const t = (key: string) => (key === 'documents.categories.imaging' ? 'X-ray / imaging' : key);

describe('the day of a file', () => {
  const zone = process.env.TZ;
  afterEach(() => {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });

  it.each([
    ['UTC', '5 Mar 2025'],
    ['Europe/Rome', '6 Mar 2025'],
    ['America/Los_Angeles', '5 Mar 2025'],
  ])('in %s a document date stays on its day and an upload shows its local day', (local, uploaded) => {
    process.env.TZ = local;
    expect(horseFileDay(doc(), 'en-GB')).toBe('1 Mar 2025');
    expect(horseFileDay(doc({ documentDate: null }), 'en-GB')).toBe(uploaded);
  });
});

describe('search and rights', () => {
  const files = [
    doc({
      documentId: 'x',
      displayName: 'front-left.png',
      category: 'imaging',
      keyFindings: ['Mild arthrosis'],
    }),
    doc({ documentId: 'v', displayName: 'Booster', summary: 'Influenza booster given' }),
  ];

  it.each([
    ['a word of a key finding', '  ARTHROSIS ', ['x']],
    ['the translated category', 'x-ray', ['x']],
    ['the summary', 'influenza', ['v']],
    ['the shown date', '1 mar', ['x', 'v']],
    ['nothing', 'farrier', []],
  ])('finds by %s', (_, search, ids) => {
    expect(matchingHorseFiles(files, search, t, 'en-GB').map((d) => d.documentId)).toEqual(ids);
  });

  it.each([
    ['the owner', { canUpload: true, isOwner: true, userId: 'me' }, 'someone', true],
    ['a sharer with edit rights, own upload', { canUpload: true, isOwner: false, userId: 'me' }, 'ME', true],
    [
      'a sharer with edit rights, another’s upload',
      { canUpload: true, isOwner: false, userId: 'me' },
      'owner',
      false,
    ],
    [
      'a sharer with view rights, own upload',
      { canUpload: false, isOwner: false, userId: 'me' },
      'me',
      false,
    ],
    ['nobody signed in', { canUpload: true, isOwner: false, userId: null }, 'me', false],
  ])('%s', (_, rights, uploader, allowed) => {
    expect(mayChangeDocument(doc({ uploadedByUserId: uploader }), rights)).toBe(allowed);
  });
});

describe('files tab', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    stubAnimations();
  });

  const mine = doc({ documentId: 'mine', displayName: 'My report', uploadedByUserId: 'me' });
  const theirs = doc({ documentId: 'theirs', displayName: 'Owner invoice', indexStatus: 'not_indexed' });

  it.each([
    ['with edit rights: the menu only on own uploads and the add button', true, ['mine'], 1],
    ['with view rights: neither menu nor add button', false, [], 0],
  ])('a sharing user %s', async (_, canUpload, withMenu, addButtons) => {
    service.getHorseDocuments.mockResolvedValue([mine, theirs]);
    const view = render(HorseFilesTab, { horseId: 'h1', horseName: 'Cometa', canUpload, isOwner: false });
    await view.findByText('Owner invoice');
    const rows = [...view.container.querySelectorAll('li[data-document-id]')];
    const menus = rows.filter((row) => row.querySelector('[aria-label="File actions"]'));
    expect(menus.map((row) => row.getAttribute('data-document-id'))).toEqual(withMenu);
    expect(view.queryAllByTestId('horse-files-add')).toHaveLength(addButtons);
    expect(view.getAllByText('Not read by AI')).toHaveLength(1);
  });

  it('reports its count after loading, and loads again after an upload anywhere', async () => {
    service.getHorseDocuments.mockResolvedValueOnce([mine]).mockResolvedValueOnce([mine, theirs]);
    const counts: number[] = [];
    const view = render(HorseFilesTab, {
      horseId: 'h1',
      horseName: 'Aurora',
      onCountChange: (n: number) => counts.push(n),
    });
    await view.findByText('My report');
    documentsUploadDialog.notifyUploaded();
    await view.findByText('Owner invoice');
    expect(counts).toEqual([1, 2]);
    expect(service.getHorseDocuments).toHaveBeenCalledWith('h1');
  });

  it('a failed load says so and shows the empty list', async () => {
    service.getHorseDocuments.mockRejectedValue(new Error('offline'));
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const view = render(HorseFilesTab, { horseId: 'h1', horseName: 'Aurora' });
    await view.findByText('No files yet.');
    expect(toasts.error).toHaveBeenCalledWith('Could not load files');
  });

  it('a click or Enter on a row opens its details, and again closes them', async () => {
    service.getHorseDocuments.mockResolvedValue([mine, theirs]);
    const view = render(HorseFilesTab, { horseId: 'h1', horseName: 'Aurora' });
    await view.findByText('My report');
    const [first, second] = view.container.querySelectorAll<HTMLElement>('li [role="button"][aria-expanded]');
    await fireEvent.click(first!);
    expect(first!.getAttribute('aria-expanded')).toBe('true');
    await fireEvent.keyDown(second!, { key: 'Enter' });
    await waitFor(() => expect(second!.getAttribute('aria-expanded')).toBe('true'));
    expect(first!.getAttribute('aria-expanded')).toBe('false');
    await fireEvent.keyDown(second!, { key: ' ' });
    expect(second!.getAttribute('aria-expanded')).toBe('false');
  });
});
