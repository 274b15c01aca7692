export { default as LanguageSwitcher } from './language-switcher.svelte';
export { LANGUAGE_MARKS, type LanguageMark } from './flags';
