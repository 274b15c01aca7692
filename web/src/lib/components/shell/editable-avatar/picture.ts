// The saved profile picture: the cropped square redrawn on a transparent canvas and encoded as PNG.

export const PICTURE_SIZE = 400;

export async function encodeSquarePng(cropped: HTMLCanvasElement | null): Promise<Blob> {
  if (!cropped) throw new Error('The picture is not ready to be cropped');
  const canvas = document.createElement('canvas');
  canvas.width = PICTURE_SIZE;
  canvas.height = PICTURE_SIZE;
  const context = canvas.getContext('2d');
  if (!context) throw new Error('No 2-D drawing context');
  context.clearRect(0, 0, PICTURE_SIZE, PICTURE_SIZE);
  context.drawImage(cropped, 0, 0, PICTURE_SIZE, PICTURE_SIZE);
  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
  if (!blob) throw new Error('The picture could not be encoded');
  return blob;
}
