// The rules of the square photo cropper. Sizes and offsets are in the pixels of the picture as it
// is drawn at scale 1; `offset` is how far the picture's centre lies from the square's centre.

export type Size = { width: number; height: number };
export type Point = { x: number; y: number };
export type CropTransform = { scale: number; offset: Point };
export type CropArea = { x: number; y: number; width: number; height: number };

export const MAX_ZOOM = 4;

// The smallest scale at which the picture covers the whole square.
export function coverScale(image: Size, square: Size): number {
  return Math.max(square.width / image.width, square.height / image.height);
}

export function clampScale(scale: number, cover: number): number {
  return Math.min(cover * MAX_ZOOM, Math.max(cover, scale));
}

// The picture's centre may move only so far that no edge of it enters the square.
export function clampOffset(offset: Point, image: Size, scale: number, square: Size): Point {
  const limitX = Math.max(0, (image.width * scale) / 2 - square.width / 2);
  const limitY = Math.max(0, (image.height * scale) / 2 - square.height / 2);
  return {
    x: Math.min(limitX, Math.max(-limitX, offset.x)),
    y: Math.min(limitY, Math.max(-limitY, offset.y)),
  };
}

// The nearest transform that keeps the square covered.
export function constrain(transform: CropTransform, image: Size, square: Size): CropTransform {
  const scale = clampScale(transform.scale, coverScale(image, square));
  return { scale, offset: clampOffset(transform.offset, image, scale, square) };
}

export function initialTransform(image: Size, square: Size): CropTransform {
  return { scale: coverScale(image, square), offset: { x: 0, y: 0 } };
}

export function zoomOf(transform: CropTransform, image: Size, square: Size): number {
  return transform.scale / coverScale(image, square);
}

// A new zoom keeps the point of the picture under the square's centre where it is.
export function zoomAboutCentre(
  transform: CropTransform,
  zoom: number,
  image: Size,
  square: Size,
): CropTransform {
  const scale = clampScale(zoom * coverScale(image, square), coverScale(image, square));
  const ratio = scale / transform.scale;
  const offset = { x: transform.offset.x * ratio, y: transform.offset.y * ratio };
  return { scale, offset: clampOffset(offset, image, scale, square) };
}

// When the square (and the picture drawn with it) changes size, the zoom and the place of the
// picture stay as they were, in proportion.
export function refit(
  transform: CropTransform,
  before: { image: Size; square: Size },
  after: { image: Size; square: Size },
): CropTransform {
  const zoom = zoomOf(transform, before.image, before.square);
  const ratio = after.square.width / before.square.width;
  const scale = clampScale(
    zoom * coverScale(after.image, after.square),
    coverScale(after.image, after.square),
  );
  const offset = { x: transform.offset.x * ratio, y: transform.offset.y * ratio };
  return { scale, offset: clampOffset(offset, after.image, scale, after.square) };
}

// The part of the original picture (in its own pixels) that the square shows.
export function croppedArea(transform: CropTransform, image: Size, square: Size, natural: Size): CropArea {
  const toNaturalX = natural.width / image.width;
  const toNaturalY = natural.height / image.height;
  const left = (image.width * transform.scale) / 2 - transform.offset.x - square.width / 2;
  const top = (image.height * transform.scale) / 2 - transform.offset.y - square.height / 2;
  return {
    x: (left / transform.scale) * toNaturalX,
    y: (top / transform.scale) * toNaturalY,
    width: (square.width / transform.scale) * toNaturalX,
    height: (square.height / transform.scale) * toNaturalY,
  };
}
