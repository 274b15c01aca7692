import { SvelteSet } from 'svelte/reactivity';

// The loading of the result tabs: each tab's components are imported on first use and kept for the
// life of the page. Switches are ordered by a counter, so a later switch wins over an earlier one
// whose components are still loading.

export const RESULT_TABS = ['general', 'head-bobbing', 'leg-angles', 'angles-per-time'] as const;
export type ResultTab = (typeof RESULT_TABS)[number];

/** Per tab, the imports of the components it shows. */
export type TabRegistry = Readonly<Record<string, readonly (() => Promise<unknown>)[]>>;

export interface ResultTabsOptions {
  registry: TabRegistry;
  /** Called when a tab's components cannot be loaded. */
  onLoadFailed?: (tab: string, error: unknown) => void;
}

export class ResultTabs {
  active = $state<string | null>(null);
  loadingTab = $state<string | null>(null);
  readonly loaded = new SvelteSet<string>();
  minHeight = $state(0);

  readonly #options: ResultTabsOptions;
  // Not shown anywhere, so a plain record is enough.
  readonly #inFlight: Record<string, Promise<boolean> | undefined> = {};
  #switches = 0;

  constructor(options: ResultTabsOptions) {
    this.#options = options;
  }

  /** The tab shown: the active one, or `general` until the first tab has loaded. */
  get shown(): string {
    return this.active ?? 'general';
  }

  /** Loads a tab's components; concurrent requests for one tab share one load. */
  load(tab: string): Promise<boolean> {
    const running = this.#inFlight[tab];
    if (running) return running;
    const imports = this.#options.registry[tab];
    if (!imports) return Promise.resolve(false);
    const load = Promise.all(imports.map((load) => load())).then(
      () => {
        this.loaded.add(tab);
        return true;
      },
      (error: unknown) => {
        console.error(`Failed to load the ${tab} tab:`, error);
        this.#options.onLoadFailed?.(tab, error);
        return false;
      },
    );
    this.#inFlight[tab] = load;
    void load.finally(() => delete this.#inFlight[tab]);
    return load;
  }

  /**
   * Opens a tab once its components are there; `panelTop` measures the panel's top edge so the
   * panel keeps its height while the new one comes in.
   */
  async open(tab: string, panelTop?: () => number): Promise<void> {
    const mine = ++this.#switches;
    this.loadingTab = tab;
    const ok = this.loaded.has(tab) ? true : await this.load(tab);
    if (mine !== this.#switches) return;
    if (ok) {
      if (panelTop && typeof window !== 'undefined') {
        this.minHeight = Math.max(0, Math.ceil(window.innerHeight - panelTop()));
      }
      this.active = tab;
    }
    this.loadingTab = null;
  }

  /** Leaving the page: any switch still loading no longer changes the tab. */
  leave(): void {
    this.#switches++;
    this.loadingTab = null;
  }
}
