export { default as NotificationsPopover } from './notifications-popover.svelte';
export { notificationAge, notificationTarget, unreadBadge } from './notification-view';
