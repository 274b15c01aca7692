// Keeping the screen awake while a video is sent matters on phones only; a desktop does not dim
// while a window is busy, so there is nothing to do here.

export function setKeepScreenOn(_on: boolean): void {}
