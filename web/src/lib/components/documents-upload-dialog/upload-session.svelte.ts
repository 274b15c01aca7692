// What the add-files dialog holds while it is open: the horse, the files and their outcomes. Made
// afresh each time the dialog opens.

import { ApiClientError } from '$lib/api/errors';
import { searchAllHorses, type OwnedHorse } from '$lib/services/analysis/admin/admin';
import { coreDataStore } from '$lib/services/core-data/core-data.svelte';
import {
  alreadyStoredDocument,
  isPdf,
  MAX_DOCUMENT_BYTES,
  prepareDocumentFile,
  READ_WITH_AI_KEY,
  uploadHorseDocument,
} from '$lib/services/documents';
import { documentsUploadDialog } from '$lib/services/documents-upload-dialog.svelte';
import { getHorseAccess, hasEditAccess, isHorseOwner, type Horse } from '$lib/services/horses';
import { getUserProfile, isAdministrator } from '$lib/services/user-profile';

export type EntryState = 'queued' | 'uploading' | 'done' | 'error';

export interface UploadEntry {
  id: string;
  file: File;
  state: EntryState;
  resultName?: string;
  outcome?: string;
  error?: string;
}

/** A file the dialog would not take, with the translation key and parameters of its toast. */
export interface RefusedFile {
  key: 'documents.unsupportedType' | 'documents.fileTooLarge';
  name: string;
}

export const ACCEPTED_TYPES = 'application/pdf,.pdf,image/jpeg,image/png,image/webp,image/heic,image/heif';

/** The outcome texts of a saved file; an outcome the server adds later reads as a failed reading. */
export function outcomeKey(outcome: string | undefined): string {
  switch (outcome) {
    case 'indexed':
      return 'documents.outcomeIndexed';
    case 'skipped':
      return 'documents.outcomeSkipped';
    case 'ai_unavailable':
      return 'documents.outcomeAiUnavailable';
    case 'duplicate':
      return 'documents.outcomeDuplicate';
    default:
      return 'documents.outcomeIndexFailed';
  }
}

function readAiSwitch(): boolean {
  try {
    return localStorage.getItem(READ_WITH_AI_KEY) !== 'false';
  } catch {
    return true;
  }
}

const canAddFiles = (horse: Horse, userId: string | undefined): boolean =>
  isHorseOwner(horse, userId) || hasEditAccess(getHorseAccess(horse), 'files');

export class UploadSession {
  selectedHorseId = $state('');
  entries = $state<UploadEntry[]>([]);
  uploading = $state(false);
  isAdmin = $state(false);
  /** The profile has been asked for; until then the dialog does not say the user has no horse. */
  ready = $state(false);
  #readWithAi = $state(readAiSwitch());
  #userId = $state<string | undefined>(undefined);
  /** Horses of other users that an administrator picked through the search. */
  extraHorses = $state<{ horseId: string; name?: string }[]>([]);

  readonly ownHorses = $derived(coreDataStore.horses.filter((horse) => canAddFiles(horse, this.#userId)));
  readonly horses = $derived([
    ...this.ownHorses,
    ...this.extraHorses.filter((extra) => !this.ownHorses.some((own) => own.horseId === extra.horseId)),
  ] as Horse[]);
  readonly queued = $derived(this.entries.filter((entry) => entry.state === 'queued').length);
  readonly allFinished = $derived(
    this.entries.length > 0 &&
      this.entries.every((entry) => entry.state === 'done' || entry.state === 'error'),
  );
  /** The selected horse came from the administrator's search, not from the user's own list. */
  readonly pickedRemotely = $derived(
    this.selectedHorseId !== '' && !this.ownHorses.some((horse) => horse.horseId === this.selectedHorseId),
  );

  get readWithAi(): boolean {
    return this.#readWithAi;
  }

  set readWithAi(on: boolean) {
    this.#readWithAi = on;
    try {
      localStorage.setItem(READ_WITH_AI_KEY, on ? 'true' : 'false');
    } catch {
      // The switch still holds for this dialog.
    }
  }

  /** Loads the horses and the profile; an administrator gets a preselected horse of another user. */
  async start(preselectedHorseId: string | null): Promise<void> {
    await coreDataStore.ensure(['horses']).catch(() => undefined);
    try {
      const profile = await getUserProfile();
      this.#userId = profile.userId;
      this.isAdmin = isAdministrator(profile);
    } catch {
      this.isAdmin = false;
    }
    this.ready = true;
    if (this.isAdmin && preselectedHorseId && !this.horses.some((h) => h.horseId === preselectedHorseId)) {
      const horse = coreDataStore.horses.find((h) => h.horseId === preselectedHorseId);
      if (horse) {
        this.extraHorses = [...this.extraHorses, horse];
        this.selectedHorseId = horse.horseId;
      }
    }
  }

  /** Picks the preselected horse, or the only one, while nothing is selected. */
  autoSelect(preselectedHorseId: string | null): void {
    if (this.selectedHorseId) return;
    if (preselectedHorseId) {
      if (this.horses.some((horse) => horse.horseId === preselectedHorseId)) {
        this.selectedHorseId = preselectedHorseId;
      }
    } else if (this.horses.length === 1) {
      this.selectedHorseId = this.horses[0]?.horseId ?? '';
    }
  }

  addRemoteHorse(horse: { horseId: string; name?: string }): void {
    if (!this.extraHorses.some((extra) => extra.horseId === horse.horseId)) {
      this.extraHorses = [...this.extraHorses, horse];
    }
  }

  readonly remoteSearch = (text: string): Promise<OwnedHorse[]> => searchAllHorses(text);

  /** Queues the acceptable files in order; answers those refused, for the dialog to explain. */
  addFiles(files: Iterable<File>): RefusedFile[] {
    const refused: RefusedFile[] = [];
    const added: UploadEntry[] = [];
    for (const file of files) {
      const pdf = isPdf(file);
      if (!pdf && !file.type.startsWith('image/')) {
        refused.push({ key: 'documents.unsupportedType', name: file.name });
      } else if (pdf && file.size > MAX_DOCUMENT_BYTES) {
        refused.push({ key: 'documents.fileTooLarge', name: file.name });
      } else {
        added.push({ id: crypto.randomUUID(), file, state: 'queued' });
      }
    }
    if (added.length > 0) this.entries = [...this.entries, ...added];
    return refused;
  }

  remove(id: string): void {
    this.entries = this.entries.filter((entry) => entry.id !== id || entry.state !== 'queued');
  }

  clear(): void {
    this.entries = [];
  }

  /**
   * Sends the queued files one after another. A failed file keeps its error and the others still
   * go; a file the horse already has counts as done but not as saved.
   */
  async upload(uploadFailed: string): Promise<void> {
    const horseId = this.selectedHorseId;
    if (!horseId || this.uploading) return;
    this.uploading = true;
    let saved = 0;
    for (const entry of this.entries) {
      if (entry.state !== 'queued') continue;
      entry.state = 'uploading';
      try {
        const prepared = await prepareDocumentFile(entry.file);
        const answer = await uploadHorseDocument(horseId, prepared, this.#readWithAi);
        entry.state = 'done';
        entry.resultName = answer.document.displayName;
        entry.outcome = answer.indexOutcome;
        saved += 1;
      } catch (error) {
        if (error instanceof ApiClientError && error.status === 409) {
          entry.state = 'done';
          entry.outcome = 'duplicate';
          entry.resultName = alreadyStoredDocument(error)?.displayName;
        } else {
          entry.state = 'error';
          entry.error = error instanceof ApiClientError ? error.message : uploadFailed;
        }
      }
    }
    this.uploading = false;
    if (saved > 0) documentsUploadDialog.notifyUploaded();
  }
}
