export { default as PasswordChecklist } from './password-checklist.svelte';
