export { default as RecordingGuideDialog } from './recording-guide-dialog.svelte';
export { RECORDING_TIPS, type RecordingTip } from './recording-tips';
