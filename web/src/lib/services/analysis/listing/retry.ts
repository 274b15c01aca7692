// Running a failed analysis again on the video the backend already holds.

import { apiRequest } from '$lib/api/request';
import { analysisPath } from './paths';

export function retryAnalysis<T = unknown>(id: string): Promise<T> {
  return apiRequest<T>(analysisPath(id, '/retry'), { method: 'POST' });
}
