// FIXME: a stand-in until the analysis activity arrives: nothing is ever unsent, so a new analysis
// may always start. The real module replaces this file under the same names.

export type StartAnswer = 'ok' | 'busy';

/** "busy" when a new analysis cannot start (the busy dialog is then open). */
export function checkCanStartNewAnalysis(): Promise<StartAnswer> {
  return Promise.resolve('ok');
}

/** Opens the dialog that explains why no new analysis can start. */
export function showAnalysisBusyDialog(): Promise<void> {
  return Promise.resolve();
}
