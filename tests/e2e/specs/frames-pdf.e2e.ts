import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { invoke, paths, useApp } from '../harness/app.ts';
import { backend, demoSignIn, failNext, receivedRequests, resetBackend } from '../harness/backend.ts';

// Frames of an analysed video made on the device, and a PDF saved into Downloads, both called
// from the page of the running application.
describe('frames and PDF export from the page', () => {
  const app = useApp();
  let videoUrl: string;
  let analysisId: string;

  before(async () => {
    await resetBackend();
    analysisId = (await backend('/__control/seed')).analyses.auroraSound;
    const { token } = await demoSignIn();
    videoUrl = (await backend(`/api/analyses/${analysisId}/video?variant=clean`, { token })).downloadUrl;
  });

  test('the frames of an analysis video are made once, then served from their folder', async () => {
    // The result page's key: the analysis id, "-v" and the result version.
    const key = `${analysisId}-v2`;
    const first = await invoke(app.current(), 'extract_video_frames', { url: videoUrl, key });
    assert.equal(first.ok, true, String(first.rejection));
    const frames = first.value as { dir: string; count: number };
    assert.deepEqual(Object.keys(frames), ['dir', 'count']);
    assert.deepEqual(frames, { dir: join(paths.appData, 'pose-frames', key), count: 120 });

    const files = readdirSync(frames.dir);
    assert.equal(files.filter((name) => name.endsWith('.jpg')).length, 120);
    assert.ok(files.includes('000001.jpg') && files.includes('000120.jpg'));
    assert.ok(!files.includes('video.mp4'));
    assert.equal(readFileSync(join(frames.dir, 'frames.json'), 'utf8'), '{"count":120}');
    assert.deepEqual([...readFileSync(join(frames.dir, '000060.jpg')).subarray(0, 3)], [0xff, 0xd8, 0xff]);

    const videoPath = new URL(videoUrl).pathname;
    assert.equal((await receivedRequests(videoPath)).length, 1);
    assert.deepEqual(await invoke(app.current(), 'extract_video_frames', { url: videoUrl, key }), { ok: true, value: frames });
    assert.equal((await receivedRequests(videoPath)).length, 1);
  });

  test('a refused download reaches the page as its text', async () => {
    await failNext({ path: new URL(videoUrl).pathname, status: 404 });
    assert.deepEqual(await invoke(app.current(), 'extract_video_frames', { url: videoUrl, key: `${analysisId}-v9` }), {
      ok: false,
      rejection: 'Video download failed: HTTP 404 Not Found',
    });
  });

  test('a PDF is saved into Downloads under a name that overwrites nothing', async () => {
    const downloads = join(paths.home, 'Downloads');
    mkdirSync(downloads, { recursive: true });
    const pdf = Buffer.from('%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n');

    for (const name of ['report.pdf', 'report_1.pdf']) {
      const saved = await invoke(app.current(), 'save_pdf_to_downloads', { pdfData: [...pdf], filename: 'reports/report.pdf' });
      assert.deepEqual(saved, { ok: true, value: join(downloads, name) });
      assert.ok(readFileSync(join(downloads, name)).equals(pdf));
    }
  });
});
