// The chat page's state: the current conversation and its messages, the horse and analysis the
// chat is about, the composer, and what the assistant's actions do. The services it uses come in
// as one object, so that tests can hand in their own.

import { goto } from '$app/navigation';
import { get } from 'svelte/store';
import { toast } from 'svelte-sonner';
import { t } from '$lib/i18n';
import { query, routes } from '$lib/routes';
import {
  confirmAiAction,
  getAiConversationMessages,
  getAiConversations,
  sendAiChatMessage,
  undoAiAction,
  type AiAction,
  type AiFocusTopic,
  type AiMessage,
} from '$lib/services/assistant';
import { CacheKeys } from '$lib/services/cache';
import { coreDataStore } from '$lib/services/core-data/core-data.svelte';
import type { Horse } from '$lib/services/horses';
import { openHorseDocument } from '$lib/services/documents';
import { revalidateResources } from '$lib/utils/change-signals.svelte';
import { isFileSafeId } from '$lib/utils/ids';
import { actionHorseId, DIARY_TYPES, HORSE_TYPES } from './actions';
import { isoTime, openingText, type OpeningKind } from './opening';
import { ACCEPTED_IMAGE_TYPES, MAX_IMAGE_BYTES, prepareChatImage } from './prepare-image';

export const MAX_MESSAGE_LENGTH = 4000;
export const MAX_IMAGES = 3;
const TOPICS: readonly AiFocusTopic[] = ['summary', 'headBobbing', 'legReach', 'joints'];

export interface ChatQuery {
  horseId: string | null;
  isNew: boolean;
  analysisId: string | null;
  topic: string | null;
  about: string | null;
}

export const chatQuery = (params: URLSearchParams): ChatQuery => ({
  horseId: params.get('horseId'),
  isNew: params.get('new') === '1',
  analysisId: params.get('analysisId'),
  topic: params.get('topic'),
  about: params.get('about'),
});

export interface ChatServices {
  assistant: {
    getAiConversations: typeof getAiConversations;
    getAiConversationMessages: typeof getAiConversationMessages;
    sendAiChatMessage: typeof sendAiChatMessage;
    confirmAiAction: typeof confirmAiAction;
    undoAiAction: typeof undoAiAction;
  };
  horses: {
    readonly horses: Horse[];
    ensure(resources: ['horses']): Promise<void>;
    refresh(resources: ['horses'], force: boolean): Promise<void>;
  };
  goto: (url: string, options?: { replaceState?: boolean; noScroll?: boolean }) => Promise<void>;
  /** Makes whatever shows the horse's diary read it again from the backend. */
  reloadDiary: (horseId: string) => void;
  openDocument: (documentId: string) => Promise<void>;
  prepareImage: (file: Blob) => Promise<string>;
}

const services: ChatServices = {
  assistant: {
    getAiConversations,
    getAiConversationMessages,
    sendAiChatMessage,
    confirmAiAction,
    undoAiAction,
  },
  horses: coreDataStore,
  goto,
  reloadDiary: (horseId) => revalidateResources(CacheKeys.HORSE_DIARIES(horseId)),
  openDocument: openHorseDocument,
  prepareImage: prepareChatImage,
};

export function clientMessageId(): string {
  if (typeof globalThis.crypto?.randomUUID === 'function') return globalThis.crypto.randomUUID();
  return `${Date.now()}-${Math.random().toString(16).slice(2)}`;
}

const translate = (key: string, params?: Record<string, string | number>) => get(t)(key, params);

export class ChatState {
  conversationId = $state<string | null>(null);
  messages = $state.raw<AiMessage[]>([]);
  activeHorseId = $state<string | null>(null);
  focusAnalysisId = $state<string | null>(null);
  focusTopic = $state<AiFocusTopic | null>(null);
  input = $state('');
  images = $state.raw<string[]>([]);
  starting = $state(true);
  loadingMessages = $state(false);
  sending = $state(false);
  startFailed = $state(false);
  addHorseOpen = $state(false);
  opening = $state('');

  readonly #services: ChatServices;
  readonly #now: () => number;

  constructor(overrides: Partial<ChatServices> = {}, now: () => number = Date.now) {
    this.#services = { ...services, ...overrides };
    this.#now = now;
  }

  /** The user's own horses: those not shared with them. */
  get ownHorses(): Horse[] {
    return this.#services.horses.horses.filter((horse) => horse.isShared !== true);
  }

  get activeHorse(): Horse | null {
    return this.ownHorses.find((horse) => horse.horseId === this.activeHorseId) ?? null;
  }

  get canWrite(): boolean {
    return !this.startFailed && !this.sending;
  }

  get canSend(): boolean {
    return this.canWrite && (this.input.trim() !== '' || this.images.length > 0);
  }

  #setOpening(kind?: OpeningKind): void {
    this.opening = openingText(get(t), this.#now(), kind);
  }

  async start(params: ChatQuery): Promise<void> {
    this.#setOpening();
    try {
      const [, conversations] = await Promise.all([
        this.#services.horses.ensure(['horses']),
        params.isNew ? Promise.resolve([]) : this.#services.assistant.getAiConversations(),
      ]);
      const horse = params.horseId ? this.ownHorses.find((own) => own.horseId === params.horseId) : undefined;
      if (horse && params.analysisId) {
        this.focusAnalysisId = params.analysisId;
        this.focusTopic = TOPICS.find((topic) => topic === params.topic) ?? 'summary';
        this.#setOpening({ kind: 'analysis', name: horse.name ?? '' });
      } else if (horse && params.about === 'horse') {
        this.#setOpening({ kind: 'horse', name: horse.name ?? '' });
      }
      const latest = conversations[0];
      if (latest && !params.isNew) {
        this.conversationId = latest.conversationId;
        await this.loadMessages(latest.conversationId);
        if (!horse && latest.horseId) {
          this.activeHorseId = this.ownHorses.some((own) => own.horseId === latest.horseId)
            ? latest.horseId
            : null;
        }
      }
      if (horse) await this.selectHorse(horse.horseId, false);
    } catch (error) {
      this.startFailed = true;
      console.error('Could not initialize AI chat', error);
      toast.error(translate('chat.openFailed'));
    } finally {
      this.starting = false;
    }
  }

  async loadMessages(conversationId: string): Promise<void> {
    this.loadingMessages = true;
    try {
      this.messages = await this.#services.assistant.getAiConversationMessages(conversationId);
    } catch (error) {
      console.error('Could not load AI chat messages', error);
      toast.error(translate('chat.loadFailed'));
    } finally {
      this.loadingMessages = false;
    }
  }

  async selectHorse(horseId: string, changeAddress: boolean): Promise<void> {
    if (this.activeHorseId && this.activeHorseId !== horseId) this.#dropFocus();
    this.activeHorseId = horseId;
    if (changeAddress) {
      await this.#services.goto(routes.chat(query({ horseId })), { replaceState: true, noScroll: true });
    }
  }

  /** A later change of the address's horse, to an own horse other than the active one. */
  async followQueryHorse(horseId: string | null): Promise<void> {
    if (this.starting || !horseId || horseId === this.activeHorseId) return;
    if (this.ownHorses.some((horse) => horse.horseId === horseId)) await this.selectHorse(horseId, false);
  }

  #dropFocus(): void {
    this.focusAnalysisId = null;
    this.focusTopic = null;
  }

  async newEmptyChat(): Promise<void> {
    this.#dropFocus();
    this.activeHorseId = null;
    this.conversationId = null;
    this.messages = [];
    this.images = [];
    this.#setOpening();
    await this.#services.goto(routes.chat(), { replaceState: true, noScroll: true });
  }

  /** Attaches the chosen files that still fit, each checked and prepared on its own. */
  async attachFiles(files: readonly File[]): Promise<void> {
    const room = Math.max(0, MAX_IMAGES - this.images.length);
    if (files.length > room) toast.error(translate('chat.imageLimit', { count: MAX_IMAGES }));
    for (const file of files.slice(0, room)) {
      if (!ACCEPTED_IMAGE_TYPES.includes(file.type)) {
        toast.error(translate('chat.imageFormat'));
        continue;
      }
      if (file.size > MAX_IMAGE_BYTES) {
        toast.error(translate('chat.imageSize'));
        continue;
      }
      try {
        const prepared = await this.#services.prepareImage(file);
        if (this.images.length < MAX_IMAGES) this.images = [...this.images, prepared];
      } catch (error) {
        console.error('Could not prepare selected image', error);
        toast.error(translate('chat.imageFormat'));
      }
    }
  }

  removeImage(index: number): void {
    this.images = this.images.filter((_, position) => position !== index);
  }

  async send(): Promise<void> {
    const text = this.input.trim();
    if (this.sending || this.startFailed || (text === '' && this.images.length === 0)) return;
    const images = this.images;
    const local: AiMessage = {
      messageId: clientMessageId(),
      conversationId: this.conversationId,
      role: 'user',
      messageType: images.length > 0 ? 'image' : 'text',
      content: text || translate('chat.photo'),
      actions: [],
      deliveryStatus: 'pending',
      createdAt: isoTime(this.#now()),
      localImages: images,
    };
    this.messages = [...this.messages, local];
    this.input = '';
    this.images = [];
    this.sending = true;
    try {
      const horseId = this.activeHorseId;
      const focusAnalysisId = horseId ? this.focusAnalysisId : null;
      const answer = await this.#services.assistant.sendAiChatMessage({
        conversationId: this.conversationId,
        horseId,
        clientMessageId: local.messageId,
        message: text,
        images,
        focusAnalysisId,
        focusTopic: focusAnalysisId ? this.focusTopic : null,
      });
      const sent = { ...answer.userMessage, localImages: images };
      this.messages = [
        ...this.messages.map((message) => (message === local ? sent : message)),
        answer.assistantMessage,
      ];
      this.conversationId = answer.conversationId || null;
      const active = answer.activeHorseId;
      if (active && this.ownHorses.some((horse) => horse.horseId === active)) {
        if (active !== this.activeHorseId) this.#dropFocus();
        this.activeHorseId = active;
      }
      if (answer.activeAnalysisId !== undefined) {
        if (answer.activeAnalysisId !== this.focusAnalysisId) {
          this.focusTopic = answer.activeAnalysisId === null ? null : 'summary';
        }
        this.focusAnalysisId = answer.activeAnalysisId;
      }
      for (const action of answer.assistantMessage.actions ?? []) {
        if (action.status === 'done') this.#refreshAfterChange(action, answer.assistantMessage);
      }
    } catch (error) {
      console.error('Could not send AI chat message', error);
      this.messages = this.messages.filter((message) => message !== local);
      toast.error(translate('errors.generic'));
      this.input = text;
      this.images = images;
    } finally {
      this.sending = false;
    }
  }

  #replace(updated: AiMessage): void {
    this.messages = this.messages.map((message) =>
      message.messageId === updated.messageId ? { ...updated, localImages: message.localImages } : message,
    );
  }

  #refreshAfterChange(action: AiAction, message: AiMessage): void {
    if (DIARY_TYPES.includes(action.type)) {
      const horseId = actionHorseId(action, message);
      if (horseId) this.#services.reloadDiary(horseId);
    } else {
      void this.#services.horses.refresh(['horses'], true);
    }
  }

  // ---- The assistant's actions

  async confirm(message: AiMessage, action: AiAction): Promise<void> {
    if (action.type === 'open_diary') {
      if (this.activeHorseId) await this.#go(routes.horse(this.activeHorseId, query({ tab: 'diary' })));
      return;
    }
    if (action.type === 'start_analysis') {
      await this.#go(routes.newAnalysis(query({ horse: this.activeHorseId })));
      return;
    }
    const changes = [...DIARY_TYPES, ...HORSE_TYPES, 'save_horse_photos'];
    if (!changes.includes(action.type) || !this.conversationId) return;
    try {
      await this.#answerProposal(this.conversationId, message, action, true);
      if (HORSE_TYPES.includes(action.type)) {
        void this.#services.horses.refresh(['horses'], true);
        toast.success(
          translate(
            action.type === 'update_horse_fields' ? 'success.horseUpdated' : 'chat.descriptionUpdated',
          ),
        );
      } else if (action.type === 'save_horse_photos') {
        toast.success(translate('chat.photosSaved'));
      } else {
        if (this.activeHorseId) this.#services.reloadDiary(this.activeHorseId);
        toast.success(
          translate(action.type === 'update_diary_entry' ? 'success.entryUpdated' : 'success.entryAdded'),
        );
      }
    } catch (error) {
      console.error('Could not apply AI action', error);
      toast.error(translate('chat.changeFailed'));
    }
  }

  // The user's answer to a proposed change; the backend answers the message with its new state.
  async #answerProposal(
    conversationId: string,
    message: AiMessage,
    action: AiAction,
    accepted: boolean,
  ): Promise<void> {
    this.#replace(
      await this.#services.assistant.confirmAiAction(
        conversationId,
        message.messageId,
        action.actionId,
        accepted,
      ),
    );
  }

  async decline(message: AiMessage, action: AiAction): Promise<void> {
    if (!this.conversationId) return;
    try {
      await this.#answerProposal(this.conversationId, message, action, false);
    } catch (error) {
      console.error('Could not decline AI action', error);
      toast.error(translate('chat.changeFailed'));
    }
  }

  async undo(message: AiMessage, action: AiAction): Promise<void> {
    if (!this.conversationId) return;
    try {
      const updated = await this.#services.assistant.undoAiAction(
        this.conversationId,
        message.messageId,
        action.actionId,
      );
      this.#replace(updated);
      this.#refreshAfterChange(action, updated);
      toast.success(translate('chat.change.undone'));
    } catch (error) {
      console.error('Could not undo AI action', error);
      toast.error(translate('chat.change.undoFailed'));
    }
  }

  /** A navigation suggestion. Ids come from the assistant, which documents of others can steer. */
  async navigate(action: AiAction): Promise<void> {
    const value = action.value.trim();
    const safe = (id: string | null): id is string => {
      if (id && isFileSafeId(id)) return true;
      if (id) console.warn('Ignored an assistant action with an unusable id', action.type);
      return false;
    };
    switch (action.type) {
      case 'open_analysis':
        if (safe(value)) await this.#go(routes.analysis(value));
        return;
      case 'open_horse':
        if (safe(value)) await this.#go(routes.horse(value));
        return;
      case 'open_document':
        if (!safe(value)) return;
        try {
          await this.#services.openDocument(value);
        } catch (error) {
          console.error('Could not open AI chat document', error);
          toast.error(translate('documents.openFailed'));
        }
        return;
      case 'open_diary': {
        const horseId = value || this.activeHorseId;
        if (safe(horseId)) await this.#go(routes.horse(horseId, query({ tab: 'diary' })));
        return;
      }
      case 'start_analysis':
        if (!value) await this.#go(routes.newAnalysis());
        else if (safe(value)) await this.#go(routes.newAnalysis(query({ horse: value })));
        return;
      case 'add_horse':
        this.addHorseOpen = true;
        return;
    }
  }

  /** Goes to an action's horse after a done change ("Open diary", "See horse"). */
  async openActionHorse(message: AiMessage, action: AiAction): Promise<void> {
    const horseId = actionHorseId(action, message);
    if (!horseId || !isFileSafeId(horseId)) return;
    await this.#go(
      DIARY_TYPES.includes(action.type)
        ? routes.horse(horseId, query({ tab: 'diary' }))
        : routes.horse(horseId),
    );
  }

  /** The add-horse dialog saved: select the horse it added. */
  async horsesChanged(reported: Horse[]): Promise<void> {
    const known = this.#services.horses.horses.map((horse) => horse.horseId);
    await this.#services.horses.refresh(['horses'], true);
    const added = reported.find((horse) => horse.isShared !== true && !known.includes(horse.horseId));
    if (added) await this.selectHorse(added.horseId, true);
  }

  #go(url: string): Promise<void> {
    return this.#services.goto(url);
  }
}
