export { AnalysesPageState } from './analyses-page-state.svelte';
export { pageRows } from './page-rows';
export { default as SharedAnalysesList } from './shared-analyses-list.svelte';
