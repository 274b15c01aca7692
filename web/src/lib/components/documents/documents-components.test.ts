import { fireEvent, render } from '@testing-library/svelte';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { horseDocument } from '$lib/services/documents/testing';
import { stubAnimations } from '$lib/utils/testing/dom';

const service = vi.hoisted(() => ({
  updateHorseDocument: vi.fn(),
  reindexHorseDocument: vi.fn(),
  openHorseDocument: vi.fn(),
  resolveDocumentDate: vi.fn(),
}));
const toasts = vi.hoisted(() => ({ error: vi.fn(), success: vi.fn() }));

vi.mock('$app/navigation', () => ({ goto: vi.fn() }));
vi.mock('svelte-sonner', () => ({ toast: toasts }));
vi.mock('$lib/services/core-data/core-data.svelte', () => ({
  coreDataStore: {
    horses: [
      { horseId: 'own', name: 'Aurora' },
      { horseId: 'shared', isShared: true },
    ],
  },
}));
vi.mock('$lib/services/auth/state', async (original) => ({
  ...(await original<typeof import('$lib/services/auth/state')>()),
  getCurrentUserId: () => 'me',
}));
vi.mock('$lib/services/documents', async (original) => ({
  ...(await original<typeof import('$lib/services/documents')>()),
  ...service,
}));

const { default: DocumentDetails } = await import('./document-details.svelte');
const { default: DocumentEditDialog } = await import('./document-edit-dialog.svelte');
const { default: DocumentsTable } = await import('./documents-table.svelte');

const doc = horseDocument;
const dismissed = { dateId: 't1', date: '2025-09-01', title: 'Next dose', due: true, status: 'dismissed' };

beforeEach(() => {
  vi.clearAllMocks();
  stubAnimations();
});

describe('document details', () => {
  it.each([
    ['the owner of the horse', doc({ dates: [dismissed] }), 1],
    [
      'the uploader on a shared horse',
      doc({ horseId: 'shared', uploadedByUserId: 'me', dates: [dismissed] }),
      1,
    ],
    ['another user on a shared horse', doc({ horseId: 'shared', dates: [dismissed] }), 0],
  ])('offers Restore of a dismissed date to %s', (_, document, buttons) => {
    const view = render(DocumentDetails, { document });
    expect(view.queryAllByRole('button', { name: 'Restore' })).toHaveLength(buttons);
    expect(view.getByText('Next dose').closest('li')?.className).toContain('opacity-60');
  });

  it('shows no dates heading without dates, and the not-read hint only for an unread file without summary', () => {
    const read = render(DocumentDetails, { document: doc() });
    expect(read.queryByText('Dates in this file')).toBeNull();
    expect(read.queryByText(/hasn't read this file/)).toBeNull();
    read.unmount();
    const unread = render(DocumentDetails, { document: doc({ indexStatus: 'not_indexed' }) });
    expect(unread.getByText(/hasn't read this file/)).toBeTruthy();
    expect(unread.getByText('cert.pdf · 2 KB')).toBeTruthy();
  });
});

describe('the edit dialog', () => {
  it('keeps a blank name from saving, and hands back the saved document with its horse name', async () => {
    const onSaved = vi.fn();
    service.updateHorseDocument.mockResolvedValue({ ...doc(), displayName: 'Renamed', horseName: undefined });
    const view = render(DocumentEditDialog, { document: doc(), onSaved });
    const name = view.getByTestId('document-name') as HTMLInputElement;
    await fireEvent.input(name, { target: { value: '   ' } });
    expect((view.getByTestId('document-save') as HTMLButtonElement).disabled).toBe(true);
    await fireEvent.input(name, { target: { value: ' Renamed ' } });
    await fireEvent.click(view.getByTestId('document-save'));
    await vi.waitFor(() => expect(onSaved).toHaveBeenCalled());
    expect(service.updateHorseDocument).toHaveBeenCalledWith('d1', {
      displayName: 'Renamed',
      category: 'vaccination',
      documentDate: '2025-03-01',
    });
    expect(onSaved.mock.calls[0]![0]).toMatchObject({ displayName: 'Renamed', horseName: 'Aurora' });
  });

  it('stays open with the typed name when saving fails', async () => {
    service.updateHorseDocument.mockRejectedValue(new Error('offline'));
    const view = render(DocumentEditDialog, { document: doc(), onSaved: vi.fn() });
    await fireEvent.input(view.getByTestId('document-name'), { target: { value: 'Typed' } });
    await fireEvent.click(view.getByTestId('document-save'));
    await vi.waitFor(() => expect(toasts.error).toHaveBeenCalledWith('Could not save changes'));
    expect((view.getByTestId('document-name') as HTMLInputElement).value).toBe('Typed');
  });
});

describe('the files table', () => {
  it('toggles details on a row click but not on its buttons, and ignores a second open while one runs', async () => {
    let finish = () => {};
    service.openHorseDocument.mockImplementation(() => new Promise<void>((resolve) => (finish = resolve)));
    const view = render(DocumentsTable, {
      documents: [doc(), doc({ documentId: 'd2', displayName: 'Invoice' })],
    });
    const opens = view.getAllByTestId('document-open');
    await fireEvent.click(opens[0]!);
    await fireEvent.click(opens[1]!);
    expect(service.openHorseDocument).toHaveBeenCalledTimes(1);
    expect(view.container.querySelector('[data-slot="document-details"]')).toBeNull();
    finish();
    await fireEvent.click(view.container.querySelector('tr[data-document-id="d2"] td')!);
    expect(view.container.querySelector('[data-details-for="d2"]')).not.toBeNull();
  });

  it('says whether there are no files at all or none that match', async () => {
    const empty = render(DocumentsTable, { documents: [] });
    expect(empty.getByText('No files yet: add vet reports, X-rays or invoices.')).toBeTruthy();
    empty.unmount();
    const view = render(DocumentsTable, { documents: [doc()] });
    await fireEvent.input(view.getByTestId('documents-search'), { target: { value: 'nothing like it' } });
    expect(view.getByText('No files match your search.')).toBeTruthy();
  });
});
