export { default as BlockedActionHint } from './blocked-action-hint.svelte';
export { focusTargetOf, HINT_VISIBLE_MS } from './hint';
