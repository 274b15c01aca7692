// The AI assistant: its backend calls and the cache of chat message images.

export * from './calls';
export * from './chat-images';
export type * from './types';
