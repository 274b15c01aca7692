// FIXME: a stand-in until the documents upload dialog arrives: opening it is remembered, but no
// dialog shows it yet. The real state replaces this file under the same name.

class DocumentsUploadDialog {
  #opened = $state(false);
  #preselectedHorseId = $state<string | null>(null);
  #uploadVersion = $state(0);

  get opened(): boolean {
    return this.#opened;
  }

  /** The horse the dialog opens for; null for none. */
  get preselectedHorseId(): string | null {
    return this.#preselectedHorseId;
  }

  /** Moves on after every upload, so that the pages that list documents reload. */
  get uploadVersion(): number {
    return this.#uploadVersion;
  }

  open(horseId: string | null): void {
    this.#preselectedHorseId = horseId;
    this.#opened = true;
  }

  notifyUploaded(): void {
    this.#uploadVersion += 1;
  }
}

export const documentsUploadDialog = new DocumentsUploadDialog();
