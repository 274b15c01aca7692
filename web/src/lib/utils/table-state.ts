// The page, sorting and search of each table, remembered in memory until the page reloads.

export interface SortEntry {
  id: string;
  desc: boolean;
}

export interface TableState {
  pageIndex: number;
  sorting: SortEntry[];
  search: string;
}

const states = new Map<string, TableState>();

const copy = (state: TableState): TableState => ({
  pageIndex: state.pageIndex,
  sorting: state.sorting.map((entry) => ({ ...entry })),
  search: state.search,
});

export function getTableState(key: string): TableState | undefined {
  const state = key ? states.get(key) : undefined;
  return state && copy(state);
}

export function saveTableState(key: string, state: TableState): void {
  if (key) states.set(key, copy(state));
}
