// FIXME: a stand-in until the documents upload dialog arrives: opening it is remembered, but no
// dialog shows it yet. The real state replaces this file under the same name.

class DocumentsUploadDialog {
  opened = false;
  preselectedHorseId: string | null = null;
  uploadVersion = 0;

  open(horseId: string | null): void {
    this.preselectedHorseId = horseId;
    this.opened = true;
  }

  notifyUploaded(): void {
    this.uploadVersion += 1;
  }
}

export const documentsUploadDialog = new DocumentsUploadDialog();
