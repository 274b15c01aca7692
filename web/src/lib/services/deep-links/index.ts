export { handleDeepLink, sharedAnalysisToken } from './handle-deep-link';
export { listenForDeepLinks, WINDOW_DEEP_LINK_EVENT } from './listen-deep-links';
