export { default as SharedAnalysisView } from './shared-analysis-view.svelte';
export { SharedAnalysisPage, type SharedState } from './shared-analysis-page.svelte';
export { addressWithoutToken, readShareInputs, shareRequest, type ShareInputs } from './share-inputs';
