// The picture of each step of the guided tour: the brand logo for the first and last, an icon for
// the others.

import type { Component } from 'svelte';
import BellIcon from '@lucide/svelte/icons/bell';
import CalendarDaysIcon from '@lucide/svelte/icons/calendar-days';
import ChartLineIcon from '@lucide/svelte/icons/chart-line';
import FileTextIcon from '@lucide/svelte/icons/file-text';
import GitCompareIcon from '@lucide/svelte/icons/git-compare';
import MessageCircleIcon from '@lucide/svelte/icons/message-circle';
import Share2Icon from '@lucide/svelte/icons/share-2';
import VideoIcon from '@lucide/svelte/icons/video';
import { HorseIcon } from '$lib/components/shell/horse-icon';
import type { GuideTourStep } from '$lib/services/guide-tour.svelte';

export const STEP_ICONS: Record<
  Exclude<GuideTourStep, 'welcome' | 'ready'>,
  Component<{ class?: string }>
> = {
  horses: HorseIcon,
  createAnalysis: VideoIcon,
  results: ChartLineIcon,
  compare: GitCompareIcon,
  diary: CalendarDaysIcon,
  files: FileTextIcon,
  aiChat: MessageCircleIcon,
  sharing: Share2Icon,
  notifications: BellIcon,
};
