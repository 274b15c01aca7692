// The layout that lets a chart fill a fullscreen card. The chart toolkit sizes its root container
// from its parent, so every box between the card and the chart has to pass the height down. The
// styles go on the elements' own inline style, and each element's style as it was is recorded so
// that leaving fullscreen gives back exactly what was there.

type Styled = HTMLElement | SVGElement;
type Styles = Readonly<Record<string, string>>;

export class InlineStyleRecord {
  readonly #saved = new Map<Styled, string | null>();

  apply(element: Styled, styles: Styles): void {
    if (!this.#saved.has(element)) this.#saved.set(element, element.getAttribute('style'));
    for (const [property, value] of Object.entries(styles))
      element.style.setProperty(property, value, 'important');
  }

  /** Every recorded element gets its recorded style again; one that had none loses the attribute. */
  restore(): void {
    for (const [element, style] of this.#saved) {
      if (style === null) element.removeAttribute('style');
      else element.setAttribute('style', style);
    }
    this.#saved.clear();
  }
}

const FILL_COLUMN: Styles = {
  flex: '1 1 0%',
  'min-height': '0',
  height: 'auto',
  'max-height': 'none',
  display: 'flex',
  'flex-direction': 'column',
};

export const CHART_ROOT_SELECTOR = '.lc-root-container';

/** Lays the card out to fill its fullscreen container; any earlier layout is undone first. */
export function applyFullscreenLayout(card: HTMLElement, record: InlineStyleRecord): void {
  record.restore();
  const content = card.querySelector<HTMLElement>('[data-slot="card-content"]');
  const header = card.querySelector<HTMLElement>('[data-slot="card-header"]');
  record.apply(card, {
    flex: '1 1 0%',
    'min-height': '0',
    overflow: 'hidden',
    display: 'flex',
    'flex-direction': 'column',
  });
  if (header) record.apply(header, { 'flex-shrink': '0' });
  if (!content) return;
  record.apply(content, {
    ...FILL_COLUMN,
    'overflow-x': 'hidden',
    'overflow-y': 'auto',
    'overscroll-behavior': 'contain',
  });
  for (const root of content.querySelectorAll<HTMLElement>(CHART_ROOT_SELECTOR)) {
    record.apply(root, { width: '100%', height: '100%', flex: '1 1 0%', 'min-height': '0' });
    for (let parent = root.parentElement; parent && parent !== content; parent = parent.parentElement) {
      record.apply(parent, FILL_COLUMN);
    }
  }
  for (const child of Array.from(content.children).slice(1)) {
    if (child instanceof HTMLElement) record.apply(child, { 'flex-grow': '0', 'flex-shrink': '0' });
  }
  for (const svg of content.querySelectorAll('svg'))
    record.apply(svg, { 'max-width': 'none', 'max-height': 'none' });
}

/** Escape leaves fullscreen unless another control has already handled the key. */
export const leavesFullscreen = (
  event: Pick<KeyboardEvent, 'key' | 'defaultPrevented'>,
  fullscreen: boolean,
) => fullscreen && event.key === 'Escape' && !event.defaultPrevented;
