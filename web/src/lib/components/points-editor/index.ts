export { default as PointsEditor } from './points-editor.svelte';
