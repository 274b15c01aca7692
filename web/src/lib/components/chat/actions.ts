// What the chat shows for an assistant's action: the navigation suggestions with their labels and
// icons, the status titles, and the horse an action concerns.

import BookPlusIcon from '@lucide/svelte/icons/book-plus';
import ChartLineIcon from '@lucide/svelte/icons/chart-line';
import FileIcon from '@lucide/svelte/icons/file';
import PlusIcon from '@lucide/svelte/icons/plus';
import VideoIcon from '@lucide/svelte/icons/video';
import type { Component } from 'svelte';
import { HorseIcon } from '$lib/components/shell/horse-icon';
import type { AiAction, AiMessage } from '$lib/services/assistant';

export const NAVIGATION_ACTIONS = {
  open_analysis: { label: 'chat.nav.openAnalysis', icon: ChartLineIcon },
  open_horse: { label: 'chat.nav.openHorse', icon: HorseIcon },
  open_document: { label: 'chat.nav.openDocument', icon: FileIcon },
  open_diary: { label: 'chat.openDiary', icon: BookPlusIcon },
  start_analysis: { label: 'chat.recordAnalysis', icon: VideoIcon },
  add_horse: { label: 'chat.context.addHorse', icon: PlusIcon },
} as const satisfies Record<string, { label: string; icon: Component }>;

export type NavigationType = keyof typeof NAVIGATION_ACTIONS;

export const isNavigationType = (type: string): type is NavigationType =>
  Object.hasOwn(NAVIGATION_ACTIONS, type);

export const DIARY_TYPES: readonly string[] = ['create_diary_entry', 'update_diary_entry'];
export const HORSE_TYPES: readonly string[] = ['update_horse_fields', 'update_horse_description'];

export function statusTitleKey(action: AiAction): string {
  if (action.status === 'undone') return 'chat.change.undone';
  if (action.status === 'failed') return 'chat.change.failed';
  switch (action.type) {
    case 'create_diary_entry':
      return 'success.entryAdded';
    case 'update_diary_entry':
      return 'success.entryUpdated';
    case 'update_horse_fields':
      return 'success.horseUpdated';
    default:
      return 'chat.descriptionUpdated';
  }
}

/** The horse named by the `horseId` of the action's JSON value, else the message's horse. */
export function actionHorseId(action: AiAction, message: AiMessage): string | null {
  try {
    const value = JSON.parse(action.value) as unknown;
    if (
      value &&
      typeof value === 'object' &&
      'horseId' in value &&
      typeof value.horseId === 'string' &&
      value.horseId
    ) {
      return value.horseId;
    }
  } catch {
    // Not JSON: the message says which horse.
  }
  return message.horseId ?? null;
}
