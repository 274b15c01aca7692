// The backend's analysis records and the paged list of them.

export interface Analysis {
  analysisId: string;
  horseId?: string;
  horseName?: string;
  status?: string;
  gait?: string;
  note?: string;
  /** ISO date-time. */
  createdAt?: string;
  /** Seconds. */
  videoLength?: number;
  anomaliesDetected?: number;
  analysisQualityScore?: number;
  [field: string]: unknown;
}

export type AnalysesSortBy =
  'createdAt' | 'horseName' | 'videoLength' | 'gait' | 'anomaliesDetected' | 'status' | 'quality';

export interface AnalysesQuery {
  search?: string;
  horseId?: string;
  status?: string;
  gait?: string;
  dateFrom?: string;
  dateTo?: string;
  sortBy?: AnalysesSortBy;
  sortDirection?: 'asc' | 'desc';
}

export interface AnalysesPage {
  items: Analysis[];
  page: number;
  pageSize: number;
  totalCount: number;
  hasMore: boolean;
  /** True when the server applied the query itself. */
  queryApplied: boolean;
}

export const ANALYSES = 'analyses';
export const DEFAULT_PAGE_SIZE = 50;
