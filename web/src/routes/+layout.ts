// The interface runs only inside the web view: no server rendering, no prerendering.
export const ssr = false;
export const prerender = false;
