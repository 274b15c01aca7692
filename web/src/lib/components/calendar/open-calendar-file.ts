import type { TranslateFn } from '$lib/i18n';
import { openHorseDocument } from '$lib/services/documents';
import { notifyFailure } from '$lib/services/failure-report';

/** Opens a document named by a calendar event; a failure becomes the open-failed toast. */
export async function openCalendarFile(documentId: string, t: TranslateFn): Promise<void> {
  try {
    await openHorseDocument(documentId);
  } catch (error) {
    notifyFailure(t('documents.openFailed'), { log: 'Error opening the file:', cause: error });
  }
}
