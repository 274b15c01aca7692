export { default as ChatView } from './chat-view.svelte';
export { default as ChatMarkup } from './chat-markup.svelte';
export { default as ChatNoticeCard } from './chat-notice-card.svelte';
export { ChatState, chatQuery, type ChatQuery, type ChatServices } from './chat-state.svelte';
