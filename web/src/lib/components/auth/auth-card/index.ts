export { default as AuthCard } from './auth-card.svelte';
