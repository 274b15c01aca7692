// The kept-video page's state: the record, the player's source and the delete dialog. The services
// it uses come in as one object, so that tests can hand in their own.

import { goto } from '$app/navigation';
import { get } from 'svelte/store';
import { toast } from 'svelte-sonner';
import { t } from '$lib/i18n';
import type { ResolvedPathname } from '$app/types';
import { query, routes } from '$lib/routes';
import { notifyFailure } from '$lib/services/failure-report';
import { keptVideos, type KeptVideo } from '$lib/services/kept-videos';
import { localVideoSource, type LocalVideoSource } from '$lib/services/local-video';

export interface KeptVideoServices {
  keptVideos: Pick<typeof keptVideos, 'get' | 'remove'>;
  localVideoSource: (path: string) => Promise<LocalVideoSource>;
  goto: (url: string) => Promise<void>;
}

const services: KeptVideoServices = { keptVideos, localVideoSource, goto };

export class KeptVideoState {
  video = $state.raw<KeptVideo | null>(null);
  loading = $state(true);
  source = $state.raw<LocalVideoSource | null>(null);
  deleteOpen = $state(false);
  deleting = $state(false);

  readonly #services: KeptVideoServices;

  constructor(
    readonly id: string,
    overrides: Partial<KeptVideoServices> = {},
  ) {
    this.#services = { ...services, ...overrides };
  }

  /** Reads the record, then where its file plays from; whatever fails leaves what was found. */
  async load(): Promise<void> {
    try {
      this.video = await this.#services.keptVideos.get(this.id);
      if (this.video) this.source = await this.#services.localVideoSource(this.video.localVideoPath);
    } catch (error) {
      console.error('[kept] Could not open the kept video:', error);
    } finally {
      this.loading = false;
    }
  }

  /** The dialog closes by its own buttons or the usual gestures, but never while deleting. */
  setDeleteOpen(open: boolean): void {
    if (!this.deleting) this.deleteOpen = open;
  }

  async confirmDelete(): Promise<void> {
    if (this.deleting) return;
    this.deleting = true;
    try {
      await this.#services.keptVideos.remove(this.id);
      toast.success(get(t)('keptVideos.deleted'));
      this.deleting = false;
      this.deleteOpen = false;
      await this.#services.goto(routes.analyses());
    } catch (error) {
      notifyFailure(get(t)('deleteAnalysisDialog.error'), {
        log: '[kept] Could not delete the kept video:',
        cause: error,
      });
    } finally {
      this.deleting = false;
    }
  }
}

/** The wizard takes a kept video up from this address. */
export const analyzeKeptVideoHref = (id: string): ResolvedPathname => routes.newAnalysis(query({ kept: id }));
