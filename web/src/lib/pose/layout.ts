// Where the overlay's picture lies inside the video element's box, in CSS pixels.
export interface OverlayLayout {
  // The box of the video element inside its offset parent.
  left: number;
  top: number;
  width: number;
  height: number;
  dpr: number;
  // Canvas size in device pixels.
  pixelWidth: number;
  pixelHeight: number;
  // Picture offset and CSS pixels per overlay pixel.
  ox: number;
  oy: number;
  sx: number;
  sy: number;
  radius: number;
}

export interface LayoutInput {
  left: number;
  top: number;
  width: number;
  height: number;
  // The video's intrinsic size; 0 while unknown.
  videoWidth: number;
  videoHeight: number;
  objectFit: string;
  devicePixelRatio: number;
  overlayWidth: number;
  overlayHeight: number;
  overlayRadius: number | undefined;
}

// Points stay visible on a small player even when the document's radius scales below this.
export const MIN_POINT_RADIUS = 2.5;

// Answers null while the element has no size: nothing can be placed then.
export function computeOverlayLayout(input: LayoutInput): OverlayLayout | null {
  const { width, height } = input;
  if (!(width > 0 && height > 0)) return null;
  const dpr = input.devicePixelRatio > 0 ? input.devicePixelRatio : 1;
  const known = input.videoWidth > 0 && input.videoHeight > 0;
  const pictureWidth = known ? input.videoWidth : input.overlayWidth;
  const pictureHeight = known ? input.videoHeight : input.overlayHeight;
  const ratioX = width / pictureWidth;
  const ratioY = height / pictureHeight;
  // "cover" fills the box and crops the picture; everything else is treated as "contain".
  const scale = input.objectFit === 'cover' ? Math.max(ratioX, ratioY) : Math.min(ratioX, ratioY);
  const shownWidth = pictureWidth * scale;
  const shownHeight = pictureHeight * scale;
  const sx = shownWidth / input.overlayWidth;
  return {
    left: input.left,
    top: input.top,
    width,
    height,
    dpr,
    pixelWidth: Math.round(width * dpr),
    pixelHeight: Math.round(height * dpr),
    ox: (width - shownWidth) / 2,
    oy: (height - shownHeight) / 2,
    sx,
    sy: shownHeight / input.overlayHeight,
    radius: Math.max((input.overlayRadius ?? 0) * sx, MIN_POINT_RADIUS),
  };
}
