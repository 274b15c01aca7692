// Sharing one analysis by a link that lasts 30 days: the owner's links, who opened them, and the
// analyses that other users shared with this one. Every id is percent-encoded as one path segment.

import { apiRequest } from '$lib/api/request';
import { getToken } from '$lib/services/auth/state';

export interface AnalysisShareLink {
  shareId: string;
  url: string;
  expiresAt: string;
}

export interface ActiveAnalysisShare {
  shareId: string;
  analysisId: string;
  horseName: string;
  analysisDate: string;
  createdAt: string;
  expiresAt: string;
}

export interface AnalysisShareViewer {
  userId: string;
  firstName?: string | null;
  lastName?: string | null;
  username?: string | null;
  lastViewedAt: string;
}

export interface AnalysisShareViewers {
  viewers: AnalysisShareViewer[];
  anonymousViews: number;
}

export interface ReceivedSharedAnalysis {
  shareId: string;
  horseName: string;
  analysisDate: string;
  gait: string;
  ownerName: string;
  ownerUsername: string;
}

export interface SharedAnalysis {
  analysis: Record<string, unknown> & { createdAt?: string; gait?: string; direction?: string };
  resultData: unknown;
  horse: { name: string };
  videoUrl?: string | null;
}

const segment = encodeURIComponent;
const NO_STORE = { 'Cache-Control': 'no-store' } as const;

export function createAnalysisShare(analysisId: string): Promise<AnalysisShareLink> {
  return apiRequest<AnalysisShareLink>(`/analyses/${segment(analysisId)}/shares`, { method: 'POST' });
}

export function getAnalysisShares(): Promise<ActiveAnalysisShare[]> {
  return apiRequest<ActiveAnalysisShare[]>('/analysis-shares');
}

export async function revokeAnalysisShare(shareId: string): Promise<void> {
  await apiRequest(`/analysis-shares/${segment(shareId)}`, { method: 'DELETE' });
}

/** Opens a link's analysis; signed in when a session is held, so the backend can count the viewer. */
export function getSharedAnalysisByToken(token: string): Promise<SharedAnalysis> {
  return apiRequest<SharedAnalysis>('/shared-analyses', {
    headers: { ...NO_STORE, 'X-Analysis-Share-Token': token },
    requiresAuth: getToken() !== null,
  });
}

export function getAnalysisShareViewers(analysisId: string): Promise<AnalysisShareViewers> {
  return apiRequest<AnalysisShareViewers>(`/analyses/${segment(analysisId)}/share-viewers`, {
    headers: { ...NO_STORE },
  });
}

export function getReceivedSharedAnalyses(): Promise<ReceivedSharedAnalysis[]> {
  return apiRequest<ReceivedSharedAnalysis[]>('/shared-analyses/received', { headers: { ...NO_STORE } });
}

export function getReceivedSharedAnalysis(shareId: string): Promise<SharedAnalysis> {
  return apiRequest<SharedAnalysis>(`/shared-analyses/received/${segment(shareId)}`, {
    headers: { ...NO_STORE },
  });
}

export async function removeReceivedSharedAnalysis(shareId: string): Promise<void> {
  await apiRequest(`/shared-analyses/received/${segment(shareId)}`, { method: 'DELETE' });
}
