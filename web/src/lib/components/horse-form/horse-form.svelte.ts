// The state of the horse form: its fields, the picture being chosen or cropped, the errors under
// the fields and the save, which creates or changes the horse and uploads a new horse's picture
// once the horse exists.

import { toast } from 'svelte-sonner';
import { get } from 'svelte/store';
import type { TranslateFn } from '$lib/i18n';
import { currentUser } from '$lib/services/auth/state';
import { notifyFailure } from '$lib/services/failure-report';
import { choosePictureFile, isObjectUrl, pictureObjectUrl } from '$lib/utils/chosen-picture';
import { createHorse, updateHorse, type Horse } from '$lib/services/horses';
import { uploadHorseImage } from '$lib/services/images/horse-images';
import { getUserProfile } from '$lib/services/user-profile';
import { horseImageRefresh } from '$lib/services/images/horse-image-refresh';
import {
  emptyHorseForm,
  formFromHorse,
  horsePayload,
  validateHorseForm,
  type FormUser,
  type HorseFormErrors,
  type HorseFormField,
  type HorseFormValues,
} from './horse-fields';

/** The pause between a new horse's picture upload and the refresh that shows it. */
export const UPLOAD_SETTLE_MS = 500;

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export class HorseFormState {
  values = $state<HorseFormValues>(emptyHorseForm());
  saving = $state(false);
  user = $state.raw<FormUser | null>(null);

  // The picture: what is shown, the file chosen, whether it is being cropped or was changed, what
  // was shown before the choice, and the picture of a horse that does not exist yet.
  imageUrl = $state('');
  chosenPath = $state('');
  cropping = $state(false);
  imageChanged = $state(false);
  #previousUrl = '';
  #previousChanged = false;
  #pendingImage: Blob | null = null;

  // The fields that the last save found wrong, and whether it checked the picture. An error shows
  // only while its field stays wrong: it goes as soon as the input is right, and a new one waits
  // for the next save.
  #flagged = $state<HorseFormField[]>([]);
  #checkedImage = $state(false);

  /** The errors under the fields, as translation keys. */
  readonly errors: HorseFormErrors = $derived.by(() => {
    const current = validateHorseForm(this.values, this.#checkedImage && this.cropping);
    const shown: HorseFormErrors = {};
    for (const field of this.#flagged) if (current[field]) shown[field] = current[field];
    return shown;
  });

  constructor(private readonly t: TranslateFn) {}

  async loadUser(): Promise<void> {
    try {
      const profile = await getUserProfile();
      const fullName = profile.fullname || [profile.firstName, profile.lastName].filter(Boolean).join(' ');
      this.user = { fullName, username: profile.username };
    } catch {
      const signedIn = get(currentUser);
      this.user = signedIn ? { fullName: signedIn.username ?? '', username: signedIn.username ?? '' } : null;
    }
  }

  fill(horse: Horse | null): void {
    this.values = horse ? formFromHorse(horse, this.user) : emptyHorseForm();
    this.#flagged = [];
  }

  reset(): void {
    this.fill(null);
    if (isObjectUrl(this.imageUrl)) URL.revokeObjectURL(this.imageUrl);
    this.imageUrl = '';
    this.chosenPath = '';
    this.cropping = false;
    this.imageChanged = false;
    this.#previousUrl = '';
    this.#previousChanged = false;
    this.#pendingImage = null;
  }

  async choosePicture(): Promise<void> {
    const path = await choosePictureFile();
    if (!path) return;
    this.#previousUrl = this.imageUrl;
    this.#previousChanged = this.imageChanged;
    this.imageUrl = '';
    this.chosenPath = path;
    try {
      this.imageUrl = await pictureObjectUrl(path);
      this.cropping = true;
      this.imageChanged = true;
    } catch (error) {
      this.discardPicture();
      notifyFailure(this.t('editHorseDialog.toasts.imageLoadFailed'), {
        log: 'Failed to read the chosen picture:',
        cause: error,
      });
    }
  }

  discardPicture(): void {
    if (isObjectUrl(this.imageUrl) && this.imageUrl !== this.#previousUrl) URL.revokeObjectURL(this.imageUrl);
    this.imageUrl = this.#previousUrl;
    this.cropping = false;
    this.chosenPath = '';
    this.imageChanged = this.#previousChanged;
  }

  /** After the crop was saved: a new horse keeps the cropped picture until it exists. */
  async pictureSaved(horseId: string | undefined): Promise<void> {
    if (!horseId && isObjectUrl(this.imageUrl)) {
      try {
        this.#pendingImage = await (await fetch(this.imageUrl)).blob();
      } catch (error) {
        console.error('Failed to keep the cropped picture:', error);
      }
    }
    this.cropping = false;
    this.imageChanged = true;
  }

  pictureRemoved(): void {
    this.cropping = false;
    if (isObjectUrl(this.imageUrl)) URL.revokeObjectURL(this.imageUrl);
    this.#pendingImage = null;
    this.imageUrl = '';
    this.chosenPath = '';
    this.imageChanged = true;
  }

  /**
   * Checks and saves, handing the host's changed horse list to `onHorsesChange`; answers whether
   * the horse was saved (when not, the errors or toasts say why and the input stays).
   */
  async submit(
    horse: Horse | null,
    horses: Horse[],
    editImage: boolean,
    onHorsesChange: (horses: Horse[]) => void,
  ): Promise<boolean> {
    this.#checkedImage = editImage;
    this.#flagged = Object.keys(
      validateHorseForm(this.values, editImage && this.cropping),
    ) as HorseFormField[];
    if (this.#flagged.length > 0) return false;
    this.saving = true;
    const shared = horse?.isShared === true;
    try {
      if (horse?.horseId) {
        const payload = horsePayload(this.values, this.user, { editing: true, shared });
        const saved = await updateHorse(horse.horseId, payload);
        onHorsesChange(horses.map((item) => (item.horseId === saved.horseId ? saved : item)));
        toast.success(this.t('editHorseDialog.toasts.updated'));
        return true;
      }
      let created: Horse;
      try {
        ({ horse: created } = await createHorse(
          horsePayload(this.values, this.user, { editing: false, shared: false }),
        ));
      } catch (error) {
        notifyFailure(this.t('editHorseDialog.toasts.createFailed'));
        throw error;
      }
      onHorsesChange([created, ...horses]);
      if (this.#pendingImage && created.horseId) await this.#uploadPending(created.horseId);
      toast.success(this.t('editHorseDialog.toasts.added'));
      return true;
    } catch (error) {
      notifyFailure(this.t('editHorseDialog.toasts.failed'), { log: 'Failed to save horse:', cause: error });
      return false;
    } finally {
      this.saving = false;
    }
  }

  async #uploadPending(horseId: string): Promise<void> {
    const picture = this.#pendingImage!;
    try {
      const file = new File([picture], `horse-${horseId}.png`, { type: picture.type || 'image/png' });
      await uploadHorseImage(horseId, file);
      await sleep(UPLOAD_SETTLE_MS);
      horseImageRefresh.triggerRefresh(horseId);
      toast.success(this.t('editHorseDialog.toasts.createdWithImage'));
    } catch (error) {
      notifyFailure(this.t('editHorseDialog.toasts.imageUploadFailed'), {
        log: 'Failed to upload the new horse picture:',
        cause: error,
      });
    }
  }
}
