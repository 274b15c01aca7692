// A 2-D context for tests that keeps what was drawn as plain records instead of pixels, and notes
// any object handed to it (a path, a gradient, an array), which a drawing that allocates nothing
// per frame never passes.

export type Point = [x: number, y: number];

export interface Line {
  from: Point;
  to: Point;
  color: string;
  alpha: number;
  width: number;
  cap: string;
}

export interface Dot {
  x: number;
  y: number;
  radius: number;
  color: string;
  alpha: number;
}

export interface Ring extends Dot {
  width: number;
}

export class RecordingContext {
  lines: Line[] = [];
  dots: Dot[] = [];
  rings: Ring[] = [];
  // Calls such as clearRect and setTransform, in order, for the layer's frame set-up.
  calls: string[] = [];
  objectsPassed: unknown[] = [];

  private path:
    { kind: 'line'; from: Point; to: Point } | { kind: 'arc'; x: number; y: number; r: number } | null = null;
  private style = {
    globalAlpha: 1,
    strokeStyle: '#000000',
    fillStyle: '#000000',
    lineWidth: 1,
    lineCap: 'butt',
  };

  get globalAlpha() {
    return this.style.globalAlpha;
  }
  set globalAlpha(value: number) {
    this.style.globalAlpha = this.primitive(value);
  }
  get strokeStyle(): string {
    return this.style.strokeStyle;
  }
  set strokeStyle(value: string | CanvasGradient | CanvasPattern) {
    this.style.strokeStyle = this.primitive(value) as string;
  }
  get fillStyle(): string {
    return this.style.fillStyle;
  }
  set fillStyle(value: string | CanvasGradient | CanvasPattern) {
    this.style.fillStyle = this.primitive(value) as string;
  }
  get lineWidth() {
    return this.style.lineWidth;
  }
  set lineWidth(value: number) {
    this.style.lineWidth = this.primitive(value);
  }
  get lineCap(): CanvasLineCap {
    return this.style.lineCap as CanvasLineCap;
  }
  set lineCap(value: CanvasLineCap) {
    this.style.lineCap = this.primitive(value);
  }

  beginPath(): void {
    this.path = null;
  }
  moveTo(x: number, y: number): void {
    this.args(x, y);
    this.path = { kind: 'line', from: [x, y], to: [x, y] };
  }
  lineTo(x: number, y: number): void {
    this.args(x, y);
    if (this.path?.kind === 'line') this.path.to = [x, y];
  }
  arc(x: number, y: number, r: number, start: number, end: number, counterclockwise?: boolean): void {
    this.args(x, y, r, start, end, counterclockwise);
    this.path = { kind: 'arc', x, y, r };
  }
  stroke(...args: unknown[]): void {
    this.args(...args);
    const { path, style } = this;
    if (path?.kind === 'line') {
      this.lines.push({
        from: path.from,
        to: path.to,
        color: style.strokeStyle,
        alpha: style.globalAlpha,
        width: style.lineWidth,
        cap: style.lineCap,
      });
    } else if (path?.kind === 'arc') {
      this.rings.push({
        x: path.x,
        y: path.y,
        radius: path.r,
        color: style.strokeStyle,
        alpha: style.globalAlpha,
        width: style.lineWidth,
      });
    }
  }
  fill(...args: unknown[]): void {
    this.args(...args);
    if (this.path?.kind === 'arc') {
      const { x, y, r } = this.path;
      this.dots.push({ x, y, radius: r, color: this.style.fillStyle, alpha: this.style.globalAlpha });
    }
  }
  setTransform(...args: unknown[]): void {
    this.args(...args);
    this.calls.push(`setTransform(${args.join(',')})`);
  }
  scale(x: number, y: number): void {
    this.args(x, y);
    this.calls.push(`scale(${x},${y})`);
  }
  clearRect(x: number, y: number, w: number, h: number): void {
    this.args(x, y, w, h);
    this.calls.push(`clearRect(${x},${y},${w},${h})`);
    this.lines = [];
    this.dots = [];
    this.rings = [];
  }

  private args(...values: unknown[]): void {
    for (const value of values) this.primitive(value);
  }
  private primitive<T>(value: T): T {
    if ((typeof value === 'object' && value !== null) || typeof value === 'function')
      this.objectsPassed.push(value);
    return value;
  }
}
