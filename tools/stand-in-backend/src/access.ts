// Who may see and change a horse and what hangs on it. A horse's owner may do everything; a user
// the horse is shared with gets the share's level per section; administrators read any analysis.
import { ApiError, notFound } from './errors.js';
import type { Analysis, Horse, HorseAccess, HorseShare, ShareSection, Store, User } from './store.js';

export const FULL_ACCESS: HorseAccess = { info: 'edit', analyses: 'edit', diary: 'edit', finance: 'edit', files: 'edit' };
export const DEFAULT_SHARE_ACCESS: HorseAccess = { info: 'view', analyses: 'view', diary: 'view', finance: 'none', files: 'none' };

export function accessFromPermission(permission: string | null | undefined): HorseAccess {
  return permission === 'analyze'
    ? { info: 'view', analyses: 'edit', diary: 'view', finance: 'view', files: 'none' }
    : { info: 'view', analyses: 'view', diary: 'view', finance: 'view', files: 'none' };
}

export const permissionFromAccess = (access: HorseAccess): 'analyze' | 'view' => (access.analyses === 'edit' ? 'analyze' : 'view');

export const shareAccess = (share: HorseShare): HorseAccess => share.access ?? accessFromPermission(share.permission);

export const isAdmin = (user: User): boolean => user.roles.some((r) => r === 'Admin' || r === 'SuperAdmin');

export interface HorseView {
  horse: Horse;
  owner: boolean;
  share: HorseShare | null;
  access: HorseAccess;
}

// The user's view of a horse, or null when the horse is neither theirs nor shared with them.
export function horseView(store: Store, horse: Horse, user: User): HorseView | null {
  if (horse.ownerId === user.userId) return { horse, owner: true, share: null, access: FULL_ACCESS };
  const share = store.shareOf(horse.horseId, user.userId);
  return share ? { horse, owner: false, share, access: shareAccess(share) } : null;
}

// A horse the user can see; unknown and foreign horses are both "not found".
export function visibleHorse(store: Store, user: User, horseId: string): HorseView {
  const horse = store.horses.get(horseId);
  const view = horse ? horseView(store, horse, user) : null;
  if (!view) throw notFound('Horse not found.');
  return view;
}

const RANK = { none: 0, view: 1, edit: 2 };

export function requireSection(view: HorseView, section: ShareSection, level: 'view' | 'edit'): void {
  if (RANK[view.access[section]] < RANK[level]) {
    throw new ApiError(403, 'FORBIDDEN', `You do not have ${level} access to the ${section} of this horse.`);
  }
}

export function requireOwner(view: HorseView): void {
  if (!view.owner) throw new ApiError(403, 'FORBIDDEN', 'Only the owner of this horse can do this.');
}

export interface AnalysisView {
  analysis: Analysis;
  horse: HorseView | null;
  canDelete: boolean;
  // The note and the recording conditions: the one who made the analysis, or an administrator.
  canAnnotate: boolean;
}

export function analysisView(store: Store, analysis: Analysis, user: User): AnalysisView | null {
  const horse = store.horses.get(analysis.horseId);
  const view = horse ? horseView(store, horse, user) : null;
  const seesAnalyses = view !== null && view.access.analyses !== 'none';
  if (!seesAnalyses && !isAdmin(user)) return null;
  const made = analysis.userId === user.userId;
  return {
    analysis,
    horse: view,
    canDelete: (view?.owner ?? false) || (made && view?.access.analyses === 'edit'),
    canAnnotate: made || isAdmin(user),
  };
}

export function visibleAnalysis(store: Store, user: User, analysisId: string): AnalysisView {
  const analysis = store.analyses.get(analysisId);
  const view = analysis ? analysisView(store, analysis, user) : null;
  if (!view) throw notFound('Analysis not found.');
  return view;
}

// The analyses a user sees in lists: those of their own horses and of horses shared with them
// with access to the analyses.
export function listedAnalyses(store: Store, user: User): AnalysisView[] {
  const out: AnalysisView[] = [];
  for (const analysis of store.analyses.values()) {
    const horse = store.horses.get(analysis.horseId);
    const view = horse ? horseView(store, horse, user) : null;
    if (view && view.access.analyses !== 'none') out.push(analysisView(store, analysis, user)!);
  }
  return out;
}
