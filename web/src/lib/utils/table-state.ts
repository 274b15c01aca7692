// The page, sorting and search of each table, remembered in memory until the page reloads.

export interface SortEntry {
  id: string;
  desc: boolean;
}

/**
 * The sort after a press on a column's header: another column becomes ascending, ascending becomes
 * descending, and descending gives null, the table's own default order.
 */
export function nextSortEntry(current: SortEntry | undefined, columnId: string): SortEntry | null {
  if (current?.id !== columnId) return { id: columnId, desc: false };
  return current.desc ? null : { id: columnId, desc: true };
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
