// The player's download: one at a time, its progress in a toast, and stopped with the player.

import { toast } from 'svelte-sonner';
import type { TranslateFn } from '$lib/i18n';
import { notifyFailure } from '$lib/services/failure-report';
import { saveVideoFile } from '$lib/services/save-video-file';
import { downloadFileName } from '$lib/video-player/file-name';
import { prepareDownload, type DownloadChoice } from '$lib/video-player/prepare-download';

export type DownloadRequest = Omit<DownloadChoice, 'onProgress' | 'signal'>;

export class PlayerDownload {
  #running = $state(false);
  #percent = $state(0);
  #controller: AbortController | null = null;

  constructor(private readonly t: TranslateFn) {}

  get running(): boolean {
    return this.#running;
  }
  get percent(): number {
    return this.#percent;
  }

  async start(request: DownloadRequest): Promise<void> {
    if (this.#running || !request.src) return;
    const { t } = this;
    const controller = new AbortController();
    this.#controller = controller;
    this.#running = true;
    this.#percent = 0;
    const preparing = t('videoPlayer.preparingDownload');
    const id = toast.loading(preparing);
    const onProgress = (fraction: number) => {
      const percent = Math.floor(fraction * 100);
      if (percent === this.#percent) return;
      this.#percent = percent;
      toast.loading(`${preparing} ${percent}%`, { id });
    };
    try {
      const video = await prepareDownload({ ...request, onProgress, signal: controller.signal });
      // A player removed meanwhile asks no questions any more.
      controller.signal.throwIfAborted();
      const name = downloadFileName(video.extension);
      if (await saveVideoFile(video.blob, name, video.mime, t('videoPlayer.download'))) {
        // A plain file where points were asked for is saved, but not what was asked.
        if (video.plainInstead) toast.warning(t('videoPlayer.savedWithoutPoints'), { id });
        else toast.success(t('videoPlayer.downloadReady'), { id });
      } else {
        toast.dismiss(id);
      }
    } catch (error) {
      if (controller.signal.aborted) {
        toast.dismiss(id);
        return;
      }
      notifyFailure(t('videoPlayer.downloadFailed'), { log: 'Download failed', cause: error, toast: { id } });
    } finally {
      this.#running = false;
      this.#controller = null;
    }
  }

  // Stops a download under way; it ends without a dialog or a message.
  abort(): void {
    this.#controller?.abort();
  }
}
