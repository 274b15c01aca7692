export { default as ImageCropView } from './image-crop-view.svelte';
export * from './crop-rules';
