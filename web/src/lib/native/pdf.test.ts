import { afterEach, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import { savePdfToDownloads } from './pdf';

afterEach(() => clearMocks());

it.each([
  ['bytes', new Uint8Array([37, 80, 68, 70, 255])],
  ['a buffer', new Uint8Array([37, 80, 68, 70, 255]).buffer],
])('sends %s as a list of byte values', async (_, pdf) => {
  const handler = vi.fn(() => '/home/rider/Downloads/report.pdf');
  mockIpc(handler);
  await expect(savePdfToDownloads(pdf, 'report.pdf')).resolves.toBe('/home/rider/Downloads/report.pdf');
  expect(handler).toHaveBeenCalledWith('save_pdf_to_downloads', {
    pdfData: [37, 80, 68, 70, 255],
    filename: 'report.pdf',
  });
});
