// The diary tab's one-page model: the horse's entries (offline copies first, then the server's),
// and the saves and deletions the tab's sections ask for.

import { toast } from 'svelte-sonner';
import { readAmount } from '$lib/components/horse-expenses/expenses';
import {
  createDiaryEntry,
  deleteDiaryEntry,
  DIARY_CATEGORIES,
  getHorseDiaries,
  getOfflineHorseDiaries,
  isDiaryCategory,
  updateDiaryEntry,
  type DiaryEntry,
  type DiaryFieldValues,
} from '$lib/services/diary';
import { resolveDocumentDate } from '$lib/services/documents';
import { currencyPreference } from '$lib/services/horse-reference';
import type { FilePrefill } from './diary-form';

interface Settings {
  horseId: string;
  currency: string | null;
  autoAddCategory: string | null;
  prefillFromFile: FilePrefill | null;
}

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export class DiaryTabModel {
  #entries = $state<DiaryEntry[]>([]);
  #count = $state<number | null>(null);
  #horseId = '';
  #fileDateLinked = false;

  constructor(
    private readonly settings: () => Settings,
    private readonly t: (key: string) => string,
  ) {}

  get entries(): DiaryEntry[] {
    return this.#entries;
  }

  /** The number of entries once the server's list arrived, or earlier when above 0. */
  get count(): number | null {
    return this.#count;
  }

  byCategory(category: string): DiaryEntry[] {
    return this.#entries.filter((entry) => entry.category === category);
  }

  load(horseId: string): void {
    if (horseId !== this.#horseId) {
      this.#horseId = horseId;
      this.#fileDateLinked = false;
      this.#entries = [];
      this.#count = null;
    }
    void this.reload();
  }

  async reload(): Promise<void> {
    const horseId = this.#horseId;
    let shown = false;
    try {
      const copies = await getOfflineHorseDiaries(horseId);
      if (horseId === this.#horseId && copies.length > 0) {
        this.#entries = copies;
        this.#count = copies.length;
        shown = true;
      }
    } catch {
      // The server's list follows.
    }
    try {
      const list = await getHorseDiaries(horseId);
      if (horseId !== this.#horseId) return;
      this.#entries = list;
      this.#count = list.length;
    } catch (error) {
      console.error('Error loading diary data:', error);
      if (horseId === this.#horseId && !shown) {
        this.#entries = [];
        toast.error(this.t('errors.generic'));
      }
    }
  }

  async save(category: string, fields: DiaryFieldValues, edited: DiaryEntry | null): Promise<void> {
    const { horseId, currency, autoAddCategory, prefillFromFile } = this.settings();
    const editing = edited !== null && this.#entries.some((entry) => entry.diaryId === edited.diaryId);
    try {
      const saved = editing
        ? await updateDiaryEntry(horseId, edited.diaryId, { ...fields, category })
        : await createDiaryEntry(horseId, { ...fields, category });
      if (
        !editing &&
        prefillFromFile &&
        category === autoAddCategory &&
        saved.diaryId &&
        !this.#fileDateLinked
      ) {
        this.#fileDateLinked = true;
        await resolveDocumentDate(prefillFromFile.dateId, 'added', saved.diaryId).catch((error: unknown) =>
          console.error('Error linking the file date to the diary entry:', error),
        );
      }
      await this.reload();
      toast.success(this.t(editing ? 'success.entryUpdated' : 'success.entryAdded'));
      const priceField = isDiaryCategory(category) ? DIARY_CATEGORIES[category].cost.field : null;
      if (currency === null && priceField && readAmount(fields[priceField]) !== null)
        currencyPreference.keepGuess();
    } catch (error) {
      console.error('Error saving diary entry:', error);
      toast.error(this.t('errors.saveFailed'));
      throw error;
    }
  }

  /** Answers true when the confirmation may close. */
  async remove(entry: DiaryEntry): Promise<boolean> {
    const { horseId } = this.settings();
    const drop = () => (this.#entries = this.#entries.filter((e) => e.diaryId !== entry.diaryId));
    try {
      await deleteDiaryEntry(horseId, entry.diaryId);
      drop();
      await this.reload();
      toast.success(this.t('success.entryDeleted'));
      return true;
    } catch (error) {
      const message = messageOf(error);
      if (message.includes('permission')) {
        toast.error(this.t('errors.forbidden'));
        return false;
      }
      if (message.includes('404')) {
        toast.warning(this.t('errors.notFound'));
        drop();
        await this.reload();
        return true;
      }
      toast.error(this.t('errors.deleteFailed'));
      return false;
    }
  }
}
