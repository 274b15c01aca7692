import type { Analysis, AnalysesQuery } from '$lib/services/analysis';
import type { Horse } from '$lib/services/horses';

export interface AnalysesTableProps {
  /** Two-way bound: a deleted analysis leaves the list. */
  analyses: Analysis[];
  /** Given, the table shows this horse's analyses and leaves out the horse column. */
  horse?: Horse;
  showAddButton?: boolean;
  compareMode?: boolean;
  selectedCompareIds?: ReadonlySet<string>;
  lockedHorseId?: string | null;
  lockedGait?: string | null;
  canCompare?: boolean;
  compareCount?: number;
  onToggleCompare?: (analysisId: string, horseId: string, gait: string) => void;
  onToggleCompareMode?: () => void;
  onCompareSelected?: () => void;
  isLoading?: boolean;
  hasMore?: boolean;
  totalCount?: number;
  isLoadingMore?: boolean;
  /** Asks the host for at least this many rows. */
  onNeedMore?: (wanted: number) => void;
  onSearchAll?: () => void;
  serverQueryEnabled?: boolean;
  onQueryChange?: (query: AnalysesQuery) => void;
  stateKey?: string;
}
