// `documentsUploadDialog`: the add-files dialog of the signed-in area, opened from the top bar, the
// horse pages and the file list without any of them holding it.

class DocumentsUploadDialog {
  /** Whether the dialog shows; the dialog closes itself by setting it false. */
  opened = $state(false);
  /** The horse the dialog opens for; null for none. */
  preselectedHorseId = $state<string | null>(null);
  /** Moves on after every upload that saved a file, so that the pages that list documents reload. */
  uploadVersion = $state(0);

  open(horseId: string | null = null): void {
    this.preselectedHorseId = horseId;
    this.opened = true;
  }

  notifyUploaded(): void {
    this.uploadVersion += 1;
  }
}

export const documentsUploadDialog = new DocumentsUploadDialog();
