export { default as UpdateChecker } from './update-checker.svelte';
