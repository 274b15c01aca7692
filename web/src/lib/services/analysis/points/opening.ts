// Whether the points editor may open here and for this user, and its data when it may. The
// refusals come before anything is extracted, so that nobody else starts a frame extraction.

import { platform } from '$lib/native/os';
import { getUserProfile, isAdministrator } from '$lib/services/user-profile';
import { loadPointsEditorData, PointsEditorError, type PointsEditorData } from './points-editor';

const DESKTOP_PLATFORMS: readonly string[] = ['windows', 'macos', 'linux'];

export type PointsEditorOpening =
  | { kind: 'loading' }
  | { kind: 'ready'; data: PointsEditorData }
  | { kind: 'refused'; key: string | null; message: string };

/** True on a desktop platform; a failure to tell counts as no. */
export async function isDesktopPlatform(): Promise<boolean> {
  try {
    return DESKTOP_PLATFORMS.includes(await platform());
  } catch {
    return false;
  }
}

/** True when the signed-in user is an administrator; an unreadable profile counts as no. */
export async function isSignedInAdministrator(): Promise<boolean> {
  try {
    return isAdministrator(await getUserProfile());
  } catch {
    return false;
  }
}

export async function openPointsEditor(analysisId: string): Promise<PointsEditorOpening> {
  if (!(await isDesktopPlatform())) return { kind: 'refused', key: 'pointsEditor.desktopOnly', message: '' };
  if (!(await isSignedInAdministrator()))
    return { kind: 'refused', key: 'pointsEditor.adminsOnly', message: '' };
  try {
    return { kind: 'ready', data: await loadPointsEditorData(analysisId) };
  } catch (error) {
    if (error instanceof PointsEditorError)
      return { kind: 'refused', key: `pointsEditor.${error.key}`, message: error.message };
    return { kind: 'refused', key: null, message: error instanceof Error ? error.message : String(error) };
  }
}
