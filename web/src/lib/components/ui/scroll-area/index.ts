import Root from './scroll-area.svelte';
import Scrollbar from './scroll-area-scrollbar.svelte';
import Thumb from './scroll-area-thumb.svelte';
import Viewport from './scroll-area-viewport.svelte';

export {
  Root,
  Scrollbar,
  Thumb,
  Viewport,
  Root as ScrollArea,
  Scrollbar as ScrollAreaScrollbar,
  Thumb as ScrollAreaThumb,
  Viewport as ScrollAreaViewport,
};
