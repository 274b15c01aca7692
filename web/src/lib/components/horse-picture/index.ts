export { default as HorseImage } from './horse-image.svelte';
export { horseImageRefresh } from '$lib/services/images/horse-image-refresh';
export { cropToPng, SAVED_PICTURE_SIZE } from './crop-png';
