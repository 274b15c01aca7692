// The per-analysis folder that older versions kept under the application data directory, named
// by horse id and analysis id. Deleting an analysis removes it; nothing else reads it any more.

import { remove } from '$lib/native/fs';
import { BaseDirectory } from '$lib/native/path';
import { isFileSafeId } from '$lib/utils/ids';

/**
 * Removes the folder with its contents. The ids come from the backend, so an id that could leave
 * the data directory ("..", a slash) skips the removal; every failure is logged only.
 */
export async function removeAnalysisFolder(horseId: string, analysisId: string): Promise<void> {
  if (!isFileSafeId(horseId) || !isFileSafeId(analysisId)) {
    console.warn('Skipped removing an analysis folder: its ids are not file names.');
    return;
  }
  try {
    await remove(`${horseId}/${analysisId}`, { baseDir: BaseDirectory.AppData, recursive: true });
  } catch (error) {
    console.warn('Failed to remove the analysis folder:', error);
  }
}
