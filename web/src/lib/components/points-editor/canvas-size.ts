// Keeps a canvas's pixel buffer at its shown size times the screen's pixel ratio, so that strokes
// stay sharp, and reports the shown size in CSS pixels on every resize.

export function observeCanvasSize(
  canvas: HTMLCanvasElement,
  onSize: (width: number, height: number) => void,
): () => void {
  const observer = new ResizeObserver(() => {
    const width = canvas.clientWidth;
    const height = canvas.clientHeight;
    canvas.width = width * devicePixelRatio;
    canvas.height = height * devicePixelRatio;
    onSize(width, height);
  });
  observer.observe(canvas);
  return () => observer.disconnect();
}
