// Photos are cut to at most 2400 pixels on the longer side and sent as JPEG, flattened on white;
// PDF files go as they are.

import { isPdf } from './format';

export const MAX_PHOTO_SIDE = 2400;
const JPEG_QUALITY = 0.88;

export const IMAGE_DECODE_FAILED = 'Unable to decode the selected image.';
export const IMAGE_PREPARE_FAILED = 'Unable to prepare the selected image.';
export const IMAGE_ENCODE_FAILED = 'Unable to encode image.';

/** The scaled size of a photo: never enlarged, at least one pixel each way. */
export function preparedSize(width: number, height: number): { width: number; height: number } {
  const scale = Math.min(1, MAX_PHOTO_SIDE / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/** The file's name without its last extension, or "photo", with ".jpg". */
export function preparedName(name: string): string {
  const dot = name.lastIndexOf('.');
  const stem = dot >= 0 ? name.slice(0, dot) : name;
  return `${stem || 'photo'}.jpg`;
}

function decode(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(IMAGE_DECODE_FAILED));
    image.src = url;
  });
}

export async function prepareDocumentFile(file: File): Promise<File> {
  if (isPdf(file)) return file;
  const url = URL.createObjectURL(file);
  try {
    const image = await decode(url);
    const size = preparedSize(image.naturalWidth, image.naturalHeight);
    const canvas = document.createElement('canvas');
    canvas.width = size.width;
    canvas.height = size.height;
    const context = canvas.getContext('2d');
    if (!context) throw new Error(IMAGE_PREPARE_FAILED);
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, size.width, size.height);
    context.drawImage(image, 0, 0, size.width, size.height);
    const blob = await new Promise<Blob | null>((resolve) =>
      canvas.toBlob(resolve, 'image/jpeg', JPEG_QUALITY),
    );
    if (!blob) throw new Error(IMAGE_ENCODE_FAILED);
    return new File([blob], preparedName(file.name), { type: 'image/jpeg' });
  } finally {
    URL.revokeObjectURL(url);
  }
}
