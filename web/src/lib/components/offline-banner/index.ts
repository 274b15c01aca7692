export { default as OfflineBanner } from './offline-banner.svelte';
export { chooseBanners, syncErrorMessageKey, type BannerInput, type Banners } from './banners';
