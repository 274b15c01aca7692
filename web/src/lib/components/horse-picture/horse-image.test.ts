import { render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { englishDictionary, translate } from '$lib/i18n/translation';
import { sessionRestored } from '$lib/services/auth/state';
import { horseImageRefresh } from '$lib/services/images/horse-image-refresh';
import { stubObservers } from '$lib/utils/testing/dom';
import HorseImage from './horse-image.svelte';

const images = vi.hoisted(() => ({
  downloadHorseImage: vi.fn<(id: string) => Promise<string>>(),
  uploadHorseImage: vi.fn<(id: string, file: File) => Promise<{ uploadUrl?: string }>>(),
  deleteHorseImage: vi.fn<(id: string) => Promise<unknown>>(),
}));
vi.mock('$lib/services/images/horse-images', () => images);

const auth = vi.hoisted(() => ({ signedIn: true }));
vi.mock('$lib/services/auth/state', async (original) => ({
  ...(await original<typeof import('$lib/services/auth/state')>()),
  isAuthenticated: () => auth.signedIn,
}));

const toasts = vi.hoisted(() => ({ success: vi.fn(), error: vi.fn() }));
vi.mock('svelte-sonner', async (original) => ({
  ...(await original<typeof import('svelte-sonner')>()),
  toast: toasts,
}));

vi.mock('$lib/components/shell/image-cropper', async () => ({
  ImageCropView: (await import('./fake-crop-view.fixture.svelte')).default,
}));

// Downloads that the test answers by hand, in the order they were asked for.
let revokeObjectURL: ReturnType<typeof vi.fn<(url: string) => void>>;
let downloads: { id: string; resolve: (url: string) => void; reject: (error: Error) => void }[];

const shownPicture = () =>
  document.querySelector('[data-slot="horse-image"] img')?.getAttribute('src') ?? null;
const cropSource = () => document.querySelector('[data-slot="image-crop-view"]')?.getAttribute('data-src');
const drawing = () => document.querySelector('[data-slot="horse-icon"]');
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

function givePng() {
  (globalThis as { __cropCanvas?: HTMLCanvasElement | null }).__cropCanvas = document.createElement('canvas');
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue({
    fillRect: vi.fn(),
    drawImage: vi.fn(),
    fillStyle: '',
  } as unknown as CanvasRenderingContext2D);
  vi.spyOn(HTMLCanvasElement.prototype, 'toBlob').mockImplementation((done) =>
    done(new Blob(['png'], { type: 'image/png' })),
  );
}

beforeEach(() => {
  auth.signedIn = true;
  sessionRestored.set(true);
  horseImageRefresh.reset();
  downloads = [];
  images.downloadHorseImage.mockImplementation(
    (id) => new Promise((resolve, reject) => downloads.push({ id, resolve, reject })),
  );
  let objectUrls = 0;
  revokeObjectURL = vi.fn();
  // jsdom has no object URLs; each test gets its own numbering.
  URL.createObjectURL = () => `blob:local-${++objectUrls}`;
  URL.revokeObjectURL = revokeObjectURL;
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  vi.unstubAllGlobals();
  (globalThis as { __cropCanvas?: HTMLCanvasElement | null }).__cropCanvas = null;
});

describe('loading a horse picture', () => {
  it('shows a spinner, then the picture, and the drawing when the horse has none', async () => {
    render(HorseImage, { props: { horseId: 'h1', alt: 'Aurora' } });
    expect(document.querySelector('[data-slot="horse-image"]')).toHaveAttribute('data-loading');
    downloads[0]!.resolve('http://files/horse-h1.jpg?v=1');
    await waitFor(() => expect(shownPicture()).toBe('http://files/horse-h1.jpg?v=1'));
    expect(screen.getByRole('img', { name: 'Aurora' })).toBeInTheDocument();

    render(HorseImage, { props: { horseId: 'h2' } });
    downloads[1]!.resolve('');
    await waitFor(() => expect(drawing()).not.toBeNull());
  });

  it('shows only the newest of two loads of the same horse', async () => {
    render(HorseImage, { props: { horseId: 'h1' } });
    horseImageRefresh.triggerRefresh('h1');
    await waitFor(() => expect(downloads).toHaveLength(2));
    downloads[1]!.resolve('http://files/second.jpg');
    downloads[0]!.resolve('http://files/first.jpg');
    await waitFor(() => expect(shownPicture()).toBe('http://files/second.jpg'));
    await settle();
    expect(shownPicture()).toBe('http://files/second.jpg');
  });

  it.each([
    { src: 'blob:picked-file', case: 'a local picture the host set' },
    { src: 'http://files/horse-h1.jpg', case: "this horse's picture" },
  ])('keeps $case without downloading', async ({ src }) => {
    render(HorseImage, { props: { horseId: 'h1', src } });
    await settle();
    expect(images.downloadHorseImage).not.toHaveBeenCalled();
    expect(shownPicture()).toBe(src);
  });

  it('asks nothing before the session is restored, nor when nobody is signed in', async () => {
    sessionRestored.set(false);
    render(HorseImage, { props: { horseId: 'h1' } });
    await settle();
    expect(images.downloadHorseImage).not.toHaveBeenCalled();
    auth.signedIn = false;
    sessionRestored.set(true);
    await settle();
    expect(images.downloadHorseImage).not.toHaveBeenCalled();
    expect(drawing()).not.toBeNull();
  });

  it('waits until it has been on screen when asked to', async () => {
    const observers = stubObservers();
    render(HorseImage, { props: { horseId: 'h1', loadOnVisible: true } });
    await settle();
    expect(images.downloadHorseImage).not.toHaveBeenCalled();
    observers.setOnScreen(true);
    await waitFor(() => expect(images.downloadHorseImage).toHaveBeenCalledWith('h1'));
  });

  it.each([
    { message: 'Failed to download horse image: 500', kept: null },
    { message: 'Authentication required', kept: 'http://files/old.jpg' },
  ])('after the failure "$message" shows $kept', async ({ message, kept }) => {
    render(HorseImage, { props: { horseId: 'h1', src: 'http://files/old.jpg' } });
    await waitFor(() => expect(downloads).toHaveLength(1));
    downloads[0]!.reject(new Error(message));
    await waitFor(() => expect(document.querySelector('[data-loading]')).toBeNull());
    expect(shownPicture()).toBe(kept);
  });

  it('drops a running load when the horse goes away', async () => {
    const view = render(HorseImage, { props: { horseId: 'h1' } });
    await view.rerender({ horseId: '' });
    downloads[0]!.resolve('http://files/h1.jpg');
    await settle();
    expect(shownPicture()).toBeNull();
    expect(drawing()).not.toBeNull();
  });

  it('links to the horse page with the id encoded, and shows the name as a tooltip trigger', () => {
    render(HorseImage, { props: { horseId: 'a/b', horsehref: true, horseName: 'Aurora', src: 'blob:x' } });
    const link = screen.getByRole('link');
    expect(link).toHaveAttribute('href', '/app/horses/a%2Fb');
    expect(link).toHaveAttribute('data-slot', 'tooltip-trigger');
  });
});

describe('editing a horse picture', () => {
  it('uploads the cropped square of a known horse and shows the uploaded picture', async () => {
    givePng();
    images.uploadHorseImage.mockResolvedValue({ uploadUrl: 'http://files/new.png?sig=1' });
    const saveCallback = vi.fn();
    render(HorseImage, { props: { horseId: 'h1', src: 'blob:picked', cropEnabled: true, saveCallback } });
    await waitFor(() => expect(cropSource()).toBe('blob:picked'));

    screen.getByRole('button', { name: 'Save photo' }).click();
    await waitFor(() => expect(saveCallback).toHaveBeenCalledTimes(1));
    const [id, file] = images.uploadHorseImage.mock.calls[0]!;
    expect(id).toBe('h1');
    expect(file.name).toBe('horse-h1.png');
    expect(file.type).toBe('image/png');
    expect((globalThis as { __cropCanvas?: HTMLCanvasElement }).__cropCanvas?.dataset.size).toBe('400');
    expect(revokeObjectURL).toHaveBeenCalledWith('blob:picked');
    expect(toasts.success).toHaveBeenCalledWith('Horse image uploaded successfully!');
    expect(horseImageRefresh.getRefreshTrigger('h1')).toBeGreaterThan(0);
  });

  it('keeps the crop of a horse not created yet as a local picture, uploading nothing', async () => {
    givePng();
    const saveCallback = vi.fn();
    render(HorseImage, { props: { src: 'blob:picked', cropEnabled: true, saveCallback } });
    await waitFor(() => expect(cropSource()).toBe('blob:picked'));
    screen.getByRole('button', { name: 'Save photo' }).click();
    await waitFor(() => expect(saveCallback).toHaveBeenCalled());
    expect(images.uploadHorseImage).not.toHaveBeenCalled();
    expect(cropSource()).toBe('blob:local-1');
  });

  it.each([
    {
      case: 'an upload that fails',
      setUp: () => images.uploadHorseImage.mockRejectedValue(new Error('500')),
      toast: 'Failed to upload horse image. Please try again.',
    },
    {
      case: 'a picture that cannot be drawn',
      setUp: () => vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null),
      toast: 'Failed to process image. Please try again.',
    },
  ])('reports $case and still hands back to the host', async ({ setUp, toast }) => {
    givePng();
    setUp();
    const saveCallback = vi.fn();
    render(HorseImage, { props: { horseId: 'h1', src: 'blob:picked', cropEnabled: true, saveCallback } });
    await waitFor(() => expect(cropSource()).toBe('blob:picked'));
    screen.getByRole('button', { name: 'Save photo' }).click();
    await waitFor(() => expect(toasts.error).toHaveBeenCalledWith(toast));
    expect(saveCallback).toHaveBeenCalledTimes(1);
    expect(cropSource()).toBe('blob:picked');
  });

  it('deletes the picture, telling the host at once and removing it only once deleted', async () => {
    let finish: (ok: boolean) => void = () => {};
    images.deleteHorseImage.mockImplementation(
      () =>
        new Promise((resolve, reject) => (finish = (ok) => (ok ? resolve({}) : reject(new Error('403'))))),
    );
    const removeCallback = vi.fn();
    render(HorseImage, {
      props: { horseId: 'h1', src: 'http://files/h1.jpg', removeEnabled: true, removeCallback },
    });
    screen.getByRole('button', { name: 'Delete photo' }).click();
    expect(removeCallback).toHaveBeenCalledTimes(1);
    expect(shownPicture()).toBe('http://files/h1.jpg');
    finish(false);
    await waitFor(() =>
      expect(toasts.error).toHaveBeenCalledWith('Failed to delete horse image. Please try again.'),
    );
    expect(shownPicture()).toBe('http://files/h1.jpg');

    screen.getByRole('button', { name: 'Delete photo' }).click();
    finish(true);
    await waitFor(() => expect(toasts.success).toHaveBeenCalledWith('Horse image deleted successfully!'));
    expect(shownPicture()).toBeNull();
  });

  it('offers change and discard buttons that call the host', () => {
    const editCallback = vi.fn();
    const discardCallback = vi.fn();
    const view = render(HorseImage, {
      props: { horseId: 'h1', src: 'blob:x', editEnabled: true, editCallback },
    });
    screen.getByRole('button', { name: 'Change photo' }).click();
    expect(editCallback).toHaveBeenCalled();
    view.unmount();
    render(HorseImage, { props: { src: 'blob:x', cropEnabled: true, removeEnabled: true, discardCallback } });
    expect(screen.queryByRole('button', { name: 'Delete photo' })).toBeNull();
    // The crop view's texts belong to the shell's dictionaries; the button reads whatever they say.
    screen.getByRole('button', { name: translate(englishDictionary, 'imageCropper.discard') }).click();
    expect(discardCallback).toHaveBeenCalled();
  });
});

describe('refresh stamps', () => {
  it('start at 0, and a refresh of all moves every tracked horse', () => {
    horseImageRefresh.ensureTracked('a');
    horseImageRefresh.ensureTracked('b');
    expect(horseImageRefresh.getRefreshTrigger('a')).toBe(0);
    expect(horseImageRefresh.getRefreshTrigger('unknown')).toBe(0);
    horseImageRefresh.triggerRefreshAll();
    expect(horseImageRefresh.getRefreshTrigger('b')).toBeGreaterThan(0);
    horseImageRefresh.reset();
    expect(horseImageRefresh.getRefreshTrigger('b')).toBe(0);
  });
});
