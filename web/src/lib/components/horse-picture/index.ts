export { default as HorseImage } from './horse-image.svelte';
export { horseImageRefresh } from '$lib/stores/horse-image-refresh.svelte';
export { cropToPng, SAVED_PICTURE_SIZE } from './crop-png';
