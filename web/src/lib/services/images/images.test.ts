import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeAnswer, SentRequest } from '$lib/native/testing/fake-native';
import { clearMocks } from '$lib/native/mock';
import { mockFileServerBase } from '$lib/native/mock';
import { wireBackendAsAtStart } from '../testing';
import { DATA_DIR, fakeFolder, fakePictureNative, type FakeFolder } from './testing';

const session = vi.hoisted(() => ({ getValidAuthToken: vi.fn<() => Promise<string | null>>() }));
vi.mock('$lib/services/auth/refresh', () => session);

const STORAGE = 'http://127.0.0.1:7071/files';
const HOUR = 60 * 60 * 1000;

let folder: FakeFolder;
let sent: SentRequest[];
// What the backend answers per "METHOD path" or per path; a path without an entry has no picture.
let backend: Map<string, FakeAnswer[]>;
// Runs while the backend takes a request, for what the interface does in the meantime.
let whileSent: ((request: SentRequest) => void) | null;

function answerFor(request: SentRequest): FakeAnswer {
  whileSent?.(request);
  const queue = backend.get(`${request.method} ${request.path}`) ?? backend.get(request.path);
  if (!queue || queue.length === 0) return { status: 404, body: { message: 'Not found.' } };
  return queue.length > 1 ? queue.shift()! : queue[0]!;
}

// A subject with a picture: the API answers its signed address, storage answers the bytes.
function withPicture(apiPath: string, name: string, bytes = 'jpeg-bytes') {
  backend.set(apiPath, [{ body: { downloadUrl: `${STORAGE}/${name}?sig=abc` } }]);
  backend.set(`${STORAGE}/${name}?sig=abc`, [{ body: bytes, headers: { 'content-type': 'image/jpeg' } }]);
}

const apiCalls = (path: string) => sent.filter((request) => request.path === path);

async function services() {
  vi.resetModules();
  await wireBackendAsAtStart();
  return {
    ...(await import('./index')),
    generation: await import('$lib/api/account-generation'),
  };
}

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
  session.getValidAuthToken.mockResolvedValue('token-1');
  localStorage.clear();
  folder = fakeFolder();
  backend = new Map();
  whileSent = null;
  sent = fakePictureNative(folder, answerFor).requests;
});
afterEach(() => {
  vi.useRealTimers();
  clearMocks();
});

describe('downloading a horse picture', () => {
  it('keeps the picture as horse-{id}.jpg and answers its address with the modification time', async () => {
    const { downloadHorseImage } = await services();
    withPicture('/horses/h1/image', 'h1.png');
    vi.useFakeTimers({ now: 1_700_000_000_000, toFake: ['Date'] });

    const url = await downloadHorseImage('h1');

    expect(folder.files.get('horse-images/horse-h1.jpg')).toEqual({ size: 10, mtime: 1_700_000_000_000 });
    expect(url).toBe(
      `${mockFileServerBase}${encodeURIComponent(`${DATA_DIR}/horse-images/horse-h1.jpg`)}?v=1700000000000`,
    );
    const [api, storage] = sent;
    expect(api?.headers).toMatchObject({
      authorization: 'Bearer token-1',
      accept: 'application/json',
      'x-app-platform': 'desktop-linux',
      'x-app-version': '1.4.2',
    });
    expect(storage?.url).toBe(`${STORAGE}/h1.png?sig=abc`);
    expect(storage?.headers).toEqual({});

    // The local copy answers from now on, without asking the backend.
    await expect(downloadHorseImage('h1')).resolves.toBe(url);
    expect(sent).toHaveLength(2);
  });

  it('sends one request for two downloads of the same horse at the same time', async () => {
    const { downloadHorseImage } = await services();
    withPicture('/horses/h1/image', 'h1.png');
    const [first, second] = await Promise.all([downloadHorseImage('h1'), downloadHorseImage('h1')]);
    expect(first).toBe(second);
    expect(apiCalls('/horses/h1/image')).toHaveLength(1);
  });

  it('answers the storage address itself, and keeps no file, when storage cannot be read', async () => {
    const { downloadHorseImage } = await services();
    backend.set('/horses/h1/image', [{ body: { downloadUrl: `${STORAGE}/gone.png?sig=abc` } }]);
    backend.set(`${STORAGE}/gone.png?sig=abc`, [{ status: 403, body: 'expired' }]);
    await expect(downloadHorseImage('h1')).resolves.toBe(`${STORAGE}/gone.png?sig=abc`);
    expect(folder.files.size).toBe(0);
  });

  it('answers the storage address when the local copy cannot be written', async () => {
    const { downloadHorseImage } = await services();
    withPicture('/horses/h1/image', 'h1.png');
    folder.refused.add('write_file:horse-images/horse-h1.jpg');
    await expect(downloadHorseImage('h1')).resolves.toBe(`${STORAGE}/h1.png?sig=abc`);
  });

  it('tries once more after 1000 ms when the backend first fails', async () => {
    const { downloadHorseImage } = await services();
    withPicture('/horses/h1/image', 'h1.png');
    backend.get('/horses/h1/image')!.unshift({ status: 500, body: { message: 'boom' } });
    vi.useFakeTimers();

    const download = downloadHorseImage('h1');
    await vi.advanceTimersByTimeAsync(999);
    expect(apiCalls('/horses/h1/image')).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    await expect(download).resolves.toContain('horse-h1.jpg');
    expect(apiCalls('/horses/h1/image')).toHaveLength(2);
  });

  it.each([
    {
      failure: 'a status',
      answers: [{ status: 502 }, { status: 503 }],
      message: 'Failed to download horse image: 503',
    },
    {
      failure: 'an answer without an address',
      answers: [{ body: {} }],
      message: 'No download URL in API response',
    },
  ])('passes on $failure after the second try', async ({ answers, message }) => {
    const { downloadHorseImage } = await services();
    backend.set('/horses/h1/image', answers);
    vi.useFakeTimers();
    const download = downloadHorseImage('h1');
    const outcome = expect(download).rejects.toThrow(message);
    await vi.advanceTimersByTimeAsync(1000);
    await outcome;
    expect(apiCalls('/horses/h1/image')).toHaveLength(2);
  });

  it('fails at once with "Authentication required" when no token can be had', async () => {
    const { downloadHorseImage } = await services();
    session.getValidAuthToken.mockResolvedValue(null);
    await expect(downloadHorseImage('h1')).rejects.toThrow('Authentication required');
    expect(session.getValidAuthToken).toHaveBeenCalledTimes(1);
    expect(sent).toHaveLength(0);
  });

  it('runs at most four backend downloads at once, the others in the order they came', async () => {
    const { downloadHorseImage } = await services();
    const releases: (() => void)[] = [];
    const started: string[] = [];
    fakePictureNative(folder, (request) => {
      started.push(request.path);
      return new Promise((resolve) => releases.push(() => resolve({ status: 404 })));
    });
    const downloads = ['a', 'b', 'c', 'd', 'e', 'f'].map((id) => downloadHorseImage(id));
    await vi.waitFor(() => expect(started).toHaveLength(4));
    await new Promise((r) => setTimeout(r, 20));
    expect(started).toHaveLength(4);
    releases[0]!();
    await vi.waitFor(() => expect(started).toHaveLength(5));
    expect(started[4]).toBe('/horses/e/image');
    for (let i = 1; i < 6; i += 1) await vi.waitFor(() => releases[i]!());
    await expect(Promise.all(downloads)).resolves.toEqual(['', '', '', '', '', '']);
  });

  it('does not start a queued download after the account changed', async () => {
    const { downloadHorseImage, generation } = await services();
    const releases: (() => void)[] = [];
    fakePictureNative(folder, () => new Promise((resolve) => releases.push(() => resolve({ status: 404 }))));
    const downloads = ['a', 'b', 'c', 'd'].map((id) => downloadHorseImage(id));
    const late = downloadHorseImage('e');
    await vi.waitFor(() => expect(releases).toHaveLength(4));
    generation.beginAccountSwitch();
    generation.completeAccountSwitch();
    releases.forEach((release) => release());
    await Promise.allSettled(downloads);
    await expect(late).rejects.toThrow('The account changed while the request was running.');
    expect(releases).toHaveLength(4);
  });

  it.each(['../etc/passwd', 'a/b', 'h 1', ''])(
    'answers the placeholder for the id %j without any request',
    async (id) => {
      const { downloadHorseImage } = await services();
      await expect(downloadHorseImage(id)).resolves.toBe('');
      expect(sent).toHaveLength(0);
    },
  );
});

describe('horses without a picture', () => {
  it('are not asked for while the list says they have none, and are again once it gives a path', async () => {
    const { downloadHorseImage, noteHorseImagePaths } = await services();
    noteHorseImagePaths([{ horseId: 'a' }, { horseId: 'b', imagePath: '' }, { horseId: 'c' }]);
    for (const id of ['a', 'b', 'c']) await expect(downloadHorseImage(id)).resolves.toBe('');
    expect(sent).toHaveLength(0);

    withPicture('/horses/b/image', 'b.png');
    noteHorseImagePaths([{ horseId: 'b', imagePath: 'horses/b.png' }]);
    await expect(downloadHorseImage('b')).resolves.toContain('horse-b.jpg');
    expect(apiCalls('/horses/b/image')).toHaveLength(1);
  });

  it('a later list does not extend a running mark', async () => {
    vi.useFakeTimers({ now: 0, toFake: ['Date'] });
    const { downloadHorseImage, noteHorseImagePaths } = await services();
    noteHorseImagePaths([{ horseId: 'a' }]);
    vi.setSystemTime(5 * HOUR);
    noteHorseImagePaths([{ horseId: 'a' }]);
    expect(JSON.parse(localStorage.getItem('pelmora-missing-images')!)).toEqual({ 'horse-a': 6 * HOUR });
    vi.setSystemTime(6 * HOUR + 1);
    await downloadHorseImage('a');
    expect(apiCalls('/horses/a/image')).toHaveLength(1);
  });

  it('a 404 marks the horse for six hours, across a restart of the page', async () => {
    vi.useFakeTimers({ now: 0, toFake: ['Date'] });
    let { downloadHorseImage } = await services();
    await expect(downloadHorseImage('a')).resolves.toBe('');
    ({ downloadHorseImage } = await services());
    vi.setSystemTime(6 * HOUR - 1);
    await expect(downloadHorseImage('a')).resolves.toBe('');
    expect(apiCalls('/horses/a/image')).toHaveLength(1);
    vi.setSystemTime(6 * HOUR);
    await downloadHorseImage('a');
    expect(apiCalls('/horses/a/image')).toHaveLength(2);
  });

  it.each([
    { stored: '{"horse-a": 9e15, "horse-b": "soon", "horse-c": 1}', marked: ['horse-a'] },
    { stored: 'not json', marked: [] },
    { stored: '[1, 2]', marked: [] },
  ])('the stored memory $stored keeps only running marks', async ({ stored, marked }) => {
    localStorage.setItem('pelmora-missing-images', stored);
    const { downloadHorseImage } = await services();
    for (const id of ['a', 'b', 'c']) await downloadHorseImage(id);
    const asked = ['a', 'b', 'c'].filter((id) => apiCalls(`/horses/${id}/image`).length > 0);
    expect(asked).toEqual(['a', 'b', 'c'].filter((id) => !marked.includes(`horse-${id}`)));
  });
});

describe('changing a horse picture', () => {
  it('after a delete the picture is not asked for for six hours; after an upload it is', async () => {
    vi.useFakeTimers({ now: 0, toFake: ['Date'] });
    const { downloadHorseImage, deleteHorseImage, uploadHorseImage } = await services();
    withPicture('/horses/h1/image', 'h1.png');
    await downloadHorseImage('h1');
    backend.set('DELETE /horses/h1/image', [{ body: { message: 'Picture removed.' } }]);

    await expect(deleteHorseImage('h1')).resolves.toEqual({ message: 'Picture removed.' });
    expect(folder.files.has('horse-images/horse-h1.jpg')).toBe(false);
    vi.setSystemTime(6 * HOUR - 1);
    await expect(downloadHorseImage('h1')).resolves.toBe('');
    expect(apiCalls('/horses/h1/image').filter((r) => r.method === 'GET')).toHaveLength(1);

    await uploadHorseImage('h1', new File(['png'], 'horse-h1.png', { type: 'image/png' }));
    await expect(downloadHorseImage('h1')).resolves.toContain('horse-h1.jpg');
    expect(apiCalls('/horses/h1/image').filter((r) => r.method === 'GET')).toHaveLength(2);
  });

  it('a list read while the upload runs does not hide the new picture', async () => {
    const { downloadHorseImage, noteHorseImagePaths, uploadHorseImage } = await services();
    backend.set('POST /horses/h1/image', [{ body: { message: 'Picture saved.' } }]);
    // A list answered from before the upload names the horse without a picture.
    whileSent = (request) => {
      if (request.method === 'POST') noteHorseImagePaths([{ horseId: 'h1', imagePath: null }]);
    };
    await uploadHorseImage('h1', new File(['png'], 'horse-h1.png', { type: 'image/png' }));
    withPicture('/horses/h1/image', 'h1.png');
    await expect(downloadHorseImage('h1')).resolves.toContain('horse-h1.jpg');
  });

  it('uploads the file as the multipart field "file" and answers the backend', async () => {
    const { uploadHorseImage } = await services();
    folder.put('horse-images/horse-h1.jpg', 5);
    backend.set('/horses/h1/image', [{ body: { uploadUrl: `${STORAGE}/new.png?sig=1` } }]);
    const answer = await uploadHorseImage('h1', new File(['png'], 'horse-h1.png', { type: 'image/png' }));
    expect(answer.uploadUrl).toBe(`${STORAGE}/new.png?sig=1`);
    const [request] = sent;
    expect(request?.method).toBe('POST');
    expect(request?.headers['content-type']).toMatch(/^multipart\/form-data; boundary=/);
    expect(request?.body).toContain('Content-Disposition: form-data; name="file"');
    expect(folder.files.size).toBe(0);
  });

  it('a failed delete keeps the horse counted as having a picture', async () => {
    const { deleteHorseImage, downloadHorseImage } = await services();
    backend.set('/horses/h1/image', [{ status: 403, body: { message: 'Forbidden.' } }]);
    await expect(deleteHorseImage('h1')).rejects.toThrow('Forbidden.');
    withPicture('/horses/h1/image', 'h1.png');
    await expect(downloadHorseImage('h1')).resolves.toContain('horse-h1.jpg');
  });

  it('percent-encodes an id in the address and leaves the local folder alone', async () => {
    const { uploadHorseImage } = await services();
    folder.put('horse-images/horse-x.jpg', 5);
    await uploadHorseImage('../x', new Blob(['png'])).catch(() => {});
    expect(sent[0]?.path).toBe('/horses/..%2Fx/image');
    expect(folder.files.has('horse-images/horse-x.jpg')).toBe(true);
  });
});

describe('profile pictures', () => {
  it('keep the picture as user-{id}.jpg', async () => {
    const { downloadUserProfileImage } = await services();
    withPicture('/users/u1/profile-image', 'u1.png');
    await expect(downloadUserProfileImage('u1')).resolves.toContain(
      encodeURIComponent(`${DATA_DIR}/profile-images/user-u1.jpg`),
    );
  });

  it('fail with "Profile image not found (404)", also while marked, without a second request', async () => {
    const { downloadUserProfileImage } = await services();
    await expect(downloadUserProfileImage('u1')).rejects.toThrow('Profile image not found (404)');
    await expect(downloadUserProfileImage('u1')).rejects.toThrow('Profile image not found (404)');
    await expect(downloadUserProfileImage('../u1')).rejects.toThrow('Profile image not found (404)');
    expect(sent).toHaveLength(1);
  });

  it('count a failed local write as a failed try, and fail after the second', async () => {
    const { downloadUserProfileImage } = await services();
    withPicture('/users/u1/profile-image', 'u1.png');
    folder.refused.add('write_file:profile-images/user-u1.jpg');
    vi.useFakeTimers();
    const download = downloadUserProfileImage('u1');
    const outcome = expect(download).rejects.toThrow('Permission denied');
    await vi.advanceTimersByTimeAsync(1000);
    await outcome;
    expect(apiCalls('/users/u1/profile-image')).toHaveLength(2);
  });

  it.each([
    { status: 500, message: 'Failed to download profile image: 500' },
    { status: 403, message: 'Failed to download profile image: 403' },
  ])('name the status $status of a failed download', async ({ status, message }) => {
    const { downloadUserProfileImage } = await services();
    backend.set('/users/u1/profile-image', [{ status }]);
    await expect(downloadUserProfileImage('u1', 0, 0)).rejects.toThrow(message);
  });
});
