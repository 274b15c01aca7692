export { default as HorseOfTheWeekCard } from './horse-of-the-week-card.svelte';
export { default as UsersCard } from './users-card.svelte';
