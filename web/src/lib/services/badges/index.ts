export {
  awardBadge,
  BADGE_FILE,
  getBadges,
  readBadgeData,
  saveBadgeData,
  type BadgeData,
} from './badge-file';
export { defaultBadges, earnedBadgeIds, UPCOMING_BADGES, type Badge, type BadgeCategory } from './catalogue';
export { loadPageBadges } from './badges-page';
