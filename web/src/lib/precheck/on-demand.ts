// The entry that the video editor loads on demand, so that the pre-check and its measures stay out
// of the start-up code.

export { validateVideo, type ValidateVideoOptions } from './validate-video';
