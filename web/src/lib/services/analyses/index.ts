// The analyses service: the paged list.

export { filterAndSortAnalyses, isDefaultAnalysesQuery } from './filter-sort';
export { getAnalyses, getAnalysesPages, INVALID_ANALYSES_RESPONSE, mergeAnalysisPages } from './listing';
export {
  ANALYSES,
  DEFAULT_PAGE_SIZE,
  type AnalysesPage,
  type AnalysesQuery,
  type AnalysesSortBy,
  type Analysis,
} from './types';
