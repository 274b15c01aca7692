// What the share dialog of one analysis knows: the user's links of this analysis, the people the
// horse is shared with, who opened a link, and the link made in this dialog. One instance lives as
// long as its dialog, so a second press of the main button shares the same link again.

import {
  createAnalysisShare,
  getAnalysisShares,
  getAnalysisShareViewers,
  revokeAnalysisShare,
  type ActiveAnalysisShare,
  type AnalysisShareLink,
  type AnalysisShareViewers,
} from '$lib/services/analysis/sharing';
import { getHorseShares } from '$lib/services/horses';
import type { HorseShare } from '$lib/services/horses/types';
import { SvelteSet } from 'svelte/reactivity';
import { isoNow } from '$lib/utils/backend-dates';
import { copyText, localizeSiteUrl, shareText, type ShareOutcome } from '$lib/utils/site-links';

export interface ShareDialogTexts {
  title: string;
  invitation: string;
}

export type ShareNotice = 'copied' | 'revoked' | 'failed';

/** The name of a person as the dialog shows it: first and last name, else "@" and the user name. */
export function personName(first?: string | null, last?: string | null, username?: string | null): string {
  const name = `${first ?? ''} ${last ?? ''}`.trim();
  return name || `@${username ?? ''}`;
}

export class ShareDialogState {
  links = $state<ActiveAnalysisShare[]>([]);
  horseShares = $state<HorseShare[]>([]);
  viewers = $state<AnalysisShareViewers | null>(null);
  created = $state<AnalysisShareLink | null>(null);
  linksLoading = $state(false);
  viewersLoading = $state(false);
  sharing = $state(false);
  readonly revoking = new SvelteSet<string>();

  readonly #analysisId: string;
  readonly #horseId: string | null;
  #loaded = false;
  #viewersRequest = 0;

  constructor(analysisId: string, horseId: string | null | undefined) {
    this.#analysisId = analysisId;
    this.#horseId = horseId ?? null;
  }

  /** Loads the links and the horse's shares once; each list stays empty when its call fails. */
  async loadOnce(): Promise<void> {
    if (this.#loaded) return;
    this.#loaded = true;
    this.linksLoading = true;
    const links = getAnalysisShares().then(
      (all) => (this.links = all.filter((link) => link.analysisId === this.#analysisId)),
      (error) => console.warn('Could not load the analysis links:', error),
    );
    const horseId = this.#horseId;
    const people = horseId
      ? getHorseShares(horseId).then(
          (shares) => (this.horseShares = shares),
          (error) => console.warn('Could not load the horse shares:', error),
        )
      : Promise.resolve();
    await Promise.all([links, people]);
    this.linksLoading = false;
  }

  /** Loads who opened the links; only the answer of the latest opening counts. */
  async loadViewers(): Promise<void> {
    const request = ++this.#viewersRequest;
    this.viewersLoading = true;
    try {
      const viewers = await getAnalysisShareViewers(this.#analysisId);
      if (request === this.#viewersRequest) this.viewers = viewers;
    } catch (error) {
      console.warn('Could not load the analysis viewers:', error);
      if (request === this.#viewersRequest) this.viewers = null;
    } finally {
      if (request === this.#viewersRequest) this.viewersLoading = false;
    }
  }

  /**
   * Makes the dialog's link the first time, then shares it; answers the notice to show. Sharing
   * starts before the link is back: a clipboard write only counts within the press.
   */
  async share(texts: ShareDialogTexts): Promise<ShareNotice | null> {
    if (this.sharing) return null;
    this.sharing = true;
    try {
      const link = this.created ? Promise.resolve(this.created) : this.#createLink();
      const outcome: ShareOutcome = await shareText(
        texts.title,
        texts.invitation,
        link.then((created) => created.url),
      );
      return outcome === 'copied' ? 'copied' : null;
    } catch (error) {
      console.error('Could not share the analysis:', error);
      return 'failed';
    } finally {
      this.sharing = false;
    }
  }

  async #createLink(): Promise<AnalysisShareLink> {
    const link = await createAnalysisShare(this.#analysisId);
    this.created = link;
    const row: ActiveAnalysisShare = {
      shareId: link.shareId,
      analysisId: this.#analysisId,
      horseName: '',
      analysisDate: '',
      createdAt: isoNow(),
      expiresAt: link.expiresAt,
    };
    this.links = [row, ...this.links];
    return link;
  }

  /** The created link's address in the user's language. */
  get createdUrl(): string {
    return this.created ? localizeSiteUrl(this.created.url) : '';
  }

  async copy(): Promise<ShareNotice> {
    try {
      return await copyText(this.createdUrl);
    } catch (error) {
      console.error('Could not copy the link:', error);
      return 'failed';
    }
  }

  async revoke(shareId: string, dialogOpen: boolean): Promise<ShareNotice | null> {
    if (this.revoking.has(shareId)) return null;
    this.revoking.add(shareId);
    try {
      await revokeAnalysisShare(shareId);
      this.links = this.links.filter((link) => link.shareId !== shareId);
      if (this.created?.shareId === shareId) this.created = null;
      if (dialogOpen && this.links.length > 0) void this.loadViewers();
      else {
        this.#viewersRequest++;
        this.viewers = null;
        this.viewersLoading = false;
      }
      return 'revoked';
    } catch (error) {
      console.error('Could not revoke the link:', error);
      return 'failed';
    } finally {
      this.revoking.delete(shareId);
    }
  }

  /** Which text the people section shows instead of its rows, or null for the rows. */
  get peopleNotice(): 'loading' | 'notOpenedYet' | 'onlyYou' | null {
    const noHorseShares = this.horseShares.length === 0;
    if (this.linksLoading || (this.viewersLoading && noHorseShares)) return 'loading';
    const nobody = (this.viewers?.viewers.length ?? 0) === 0 && (this.viewers?.anonymousViews ?? 0) === 0;
    if (noHorseShares && nobody) return this.links.length > 0 ? 'notOpenedYet' : 'onlyYou';
    return null;
  }
}
