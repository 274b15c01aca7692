export { default as VideoEditor } from './video-editor.svelte';
export { clipQuality, qualityLimits, type ClipMeta, type ClipQuality } from '../../precheck/clip-quality';
