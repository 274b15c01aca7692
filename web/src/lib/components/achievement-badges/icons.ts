// Each badge's own icon; a badge unknown to this table shows the medal.

import AwardIcon from '@lucide/svelte/icons/award';
import CalendarCheckIcon from '@lucide/svelte/icons/calendar-check';
import ChartColumnIcon from '@lucide/svelte/icons/chart-column';
import FootprintsIcon from '@lucide/svelte/icons/footprints';
import GaugeIcon from '@lucide/svelte/icons/gauge';
import GraduationCapIcon from '@lucide/svelte/icons/graduation-cap';
import HeartIcon from '@lucide/svelte/icons/heart';
import HouseIcon from '@lucide/svelte/icons/house';
import MedalIcon from '@lucide/svelte/icons/medal';
import SearchCheckIcon from '@lucide/svelte/icons/search-check';
import SmartphoneIcon from '@lucide/svelte/icons/smartphone';
import SparklesIcon from '@lucide/svelte/icons/sparkles';
import TrophyIcon from '@lucide/svelte/icons/trophy';
import WarehouseIcon from '@lucide/svelte/icons/warehouse';
import ZapIcon from '@lucide/svelte/icons/zap';
import type { Component } from 'svelte';

type Icon = Component<{ class?: string }>;

const ICONS: Record<string, Icon> = {
  'onboarding-master': GraduationCapIcon,
  'stable-keeper': HouseIcon,
  'first-stride': FootprintsIcon,
  'loyal-companion': HeartIcon,
  'stride-specialist': SparklesIcon,
  'trot-master': ZapIcon,
  'persistent-rider': CalendarCheckIcon,
  'gait-genius': SearchCheckIcon,
  'veteran-analyst': AwardIcon,
  'visual-thinker': ChartColumnIcon,
  'agile-work': SmartphoneIcon,
  'full-stable': WarehouseIcon,
  'perfect-pace': GaugeIcon,
  'winner-horse': TrophyIcon,
};

export const badgeIcon = (id: string): Icon => ICONS[id] ?? MedalIcon;
