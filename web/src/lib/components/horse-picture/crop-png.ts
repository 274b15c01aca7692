// The saved picture of the crop view: the visible square as a 400 x 400 PNG on a transparent
// background.

export const SAVED_PICTURE_SIZE = 400;

function toPng(canvas: HTMLCanvasElement): Promise<Blob | null> {
  return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
}

/** The PNG of the rendered square, or null when there is none to save. */
export async function cropToPng(rendered: HTMLCanvasElement | null): Promise<Blob | null> {
  if (!rendered) return null;
  const canvas = document.createElement('canvas');
  canvas.width = SAVED_PICTURE_SIZE;
  canvas.height = SAVED_PICTURE_SIZE;
  const context = canvas.getContext('2d');
  if (!context) throw new Error('No 2-D canvas to draw the picture on');
  context.fillStyle = '#FFFFFF00';
  context.fillRect(0, 0, SAVED_PICTURE_SIZE, SAVED_PICTURE_SIZE);
  context.drawImage(rendered, 0, 0, SAVED_PICTURE_SIZE, SAVED_PICTURE_SIZE);
  return toPng(canvas);
}

export const isObjectUrl = (url: string | null | undefined): url is string =>
  !!url && url.startsWith('blob:');
