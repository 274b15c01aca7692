// The profile page's picture while it is being replaced: the picture chosen from disk is shown and
// cropped before the editable avatar uploads it, and discarding brings the previous one back.

import type { TranslateFn } from '$lib/i18n';
import { notifyFailure } from '$lib/services/failure-report';
import { choosePictureFile, isObjectUrl, pictureObjectUrl } from '$lib/utils/chosen-picture';

export class ProfilePicture {
  imageUrl = $state('');
  cropping = $state(false);
  #previousUrl = '';

  constructor(private readonly t: TranslateFn) {}

  async choose(): Promise<void> {
    const path = await choosePictureFile();
    if (!path) return;
    this.#previousUrl = this.imageUrl;
    try {
      this.imageUrl = await pictureObjectUrl(path);
      this.cropping = true;
    } catch (error) {
      this.imageUrl = this.#previousUrl;
      notifyFailure(this.t('errors.fileUpload'), { log: 'Error loading image:', cause: error });
    }
  }

  saved(): void {
    this.cropping = false;
  }

  removed(): void {
    this.cropping = false;
    this.#release();
    this.imageUrl = '';
  }

  discard(): void {
    this.#release();
    this.imageUrl = this.#previousUrl;
    this.cropping = false;
  }

  #release(): void {
    if (isObjectUrl(this.imageUrl) && this.imageUrl !== this.#previousUrl) URL.revokeObjectURL(this.imageUrl);
  }
}
