export { default as BadgeCard } from './badge-card.svelte';
