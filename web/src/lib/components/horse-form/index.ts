export { default as EditHorseDialog } from './edit-horse-dialog.svelte';
export { default as DatePicker } from './date-picker.svelte';
export { isValidUeln, normalizeMicrochip, normalizeUeln } from './horse-fields';
