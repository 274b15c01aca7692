// Opening a document and having the AI read it again, shared by every list of documents: one
// document at a time is busy, and each failure is told by its toast.

import { toast } from 'svelte-sonner';
import { isApiClientError } from '$lib/api/errors';
import type { TranslateFn } from '$lib/i18n';
import { openHorseDocument, reindexHorseDocument, type HorseDocument } from '$lib/services/documents';
import { notifyFailure } from '$lib/services/failure-report';

export class DocumentActions {
  #busyId = $state<string | null>(null);
  readonly #t: TranslateFn;

  constructor(t: TranslateFn) {
    this.#t = t;
  }

  /** The document being opened or read; null when none is. */
  get busyId(): string | null {
    return this.#busyId;
  }

  async open(document: HorseDocument): Promise<void> {
    if (this.#busyId) return;
    this.#busyId = document.documentId;
    try {
      await openHorseDocument(document.documentId);
    } catch (error) {
      notifyFailure(this.#t('documents.openFailed'), { log: 'Failed to open document', cause: error });
    } finally {
      this.#busyId = null;
    }
  }

  /** The document as the new reading left it, or null when the call failed. */
  async read(document: HorseDocument): Promise<HorseDocument | null> {
    if (this.#busyId) return null;
    this.#busyId = document.documentId;
    try {
      const answer = await reindexHorseDocument(document.documentId);
      if (answer.indexOutcome === 'indexed') toast.success(this.#t('documents.reindexed'));
      else notifyFailure(this.#t('documents.outcomeIndexFailed'));
      return answer.document;
    } catch (error) {
      notifyFailure(isApiClientError(error) ? error.message : this.#t('documents.outcomeIndexFailed'));
      return null;
    } finally {
      this.#busyId = null;
    }
  }
}
