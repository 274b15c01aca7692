// The files the editor makes: trimmed clips and compatibility copies, in the application data
// folder. Each name is joined to the folder, so it lands inside it and not beside it.

import { exists, remove } from '$lib/native/fs';
import { appDataDir, dirname, join } from '$lib/native/path';
import { readTextFile } from '$lib/native/fs';

export type EditorFileKind = 'trim_' | 'video_compat_';

/** A new path in the application data folder: the kind, the time in milliseconds and ".mp4". */
export async function newEditorFile(kind: EditorFileKind, now = Date.now()): Promise<string> {
  return join(await appDataDir(), `${kind}${now}.mp4`);
}

/** Removes a file the editor made; a missing file or a failure is only logged. */
export async function removeQuietly(path: string | null | undefined): Promise<void> {
  if (!path) return;
  try {
    if (await exists(path)) await remove(path);
  } catch (error) {
    console.warn('[Pelmora validation] Could not remove', path, error);
  }
}

const DIAGNOSTIC_LOG = 'pelmora_inference_debug.log';

/** Writes the checker's diagnostic log beside `checkedPath` to the console, when there is one. */
export async function printDiagnosticLog(checkedPath: string, startedAt: number): Promise<void> {
  try {
    const logPath = await join(await dirname(checkedPath), DIAGNOSTIC_LOG);
    if (!(await exists(logPath))) return;
    const lines = (await readTextFile(logPath)).split('\n').filter((line) => line.trim() !== '');
    const prefix = `[Pelmora validation] +${Date.now() - startedAt}ms`;
    console.info(`${prefix} ${DIAGNOSTIC_LOG}:`);
    for (const line of lines) console.info(`${prefix} ${line}`);
  } catch {
    // The log only helps diagnose; without it nothing is missing.
  }
}
