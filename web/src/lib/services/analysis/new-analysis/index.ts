export { NewAnalysisWizard, type WizardStep } from './wizard.svelte';
export { timeLeftText } from './time-left';
