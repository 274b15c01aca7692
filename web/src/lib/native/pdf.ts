// A PDF document saved into the user's Downloads folder under a name that overwrites nothing.

import { asBytes } from './bytes';
import { invoke } from './core';

/**
 * Writes `pdf` to Downloads as `filename` (only its last part counts), or as the first free
 * numbered name after it ("report_1.pdf"), and answers the written file's path. Rejects with the
 * native error text unchanged.
 */
export const savePdfToDownloads = (pdf: Uint8Array | ArrayBuffer, filename: string): Promise<string> =>
  invoke('save_pdf_to_downloads', { pdfData: Array.from(asBytes(pdf)), filename });
