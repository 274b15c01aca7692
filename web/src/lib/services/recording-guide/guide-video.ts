// The example video of the recording tips. The web view's media player cannot read the
// application's own scheme, so the embedded file is fetched and played from an object URL; the
// URL is made once per page load.

export const GUIDE_VIDEO_PATH = '/videos/video-tip.mp4';

let loading: Promise<string> | null = null;

/** The object URL of the example video; a failed load is tried again at the next call. */
export function loadGuideVideoUrl(fetcher: typeof fetch = fetch): Promise<string> {
  loading ??= (async () => {
    const response = await fetcher(GUIDE_VIDEO_PATH);
    if (!response.ok) throw new Error(`The guide video could not be read (status ${response.status})`);
    const bytes = await response.arrayBuffer();
    return URL.createObjectURL(new Blob([bytes], { type: 'video/mp4' }));
  })().catch((error: unknown) => {
    loading = null;
    throw error;
  });
  return loading;
}

/** Forgets the URL made; for tests. */
export function resetGuideVideoForTests(): void {
  loading = null;
}
