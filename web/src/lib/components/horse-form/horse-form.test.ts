import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { englishDictionary, translate } from '$lib/i18n/translation';
import type { Horse } from '$lib/services/horses';
import { HorseFormState } from './horse-form.svelte';

const horses = vi.hoisted(() => ({ createHorse: vi.fn(), updateHorse: vi.fn() }));
vi.mock('$lib/services/horses', async (original) => ({
  ...(await original<typeof import('$lib/services/horses')>()),
  ...horses,
}));
const images = vi.hoisted(() => ({ uploadHorseImage: vi.fn() }));
vi.mock('$lib/services/images/horse-images', () => images);
const toasts = vi.hoisted(() => ({ success: vi.fn(), error: vi.fn() }));
vi.mock('svelte-sonner', async (original) => ({
  ...(await original<typeof import('svelte-sonner')>()),
  toast: toasts,
}));

const t = (key: string) => translate(englishDictionary, key);
const existing: Horse[] = [{ horseId: 'old', name: 'Old' }];
const order: string[] = [];
let form: HorseFormState;
let changed: ReturnType<typeof vi.fn<(list: Horse[]) => void>>;

beforeEach(() => {
  vi.clearAllMocks();
  vi.useFakeTimers();
  order.length = 0;
  form = new HorseFormState(t);
  form.user = { fullName: 'Anna Rossi', username: 'anna' };
  form.values = { ...form.values, name: 'Spirit', gender: 'mare' };
  changed = vi.fn((list: Horse[]) => void order.push(`list:${list.map((h) => h.horseId).join(',')}`));
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

async function submit(horse: Horse | null): Promise<boolean> {
  const saving = form.submit(horse, existing, true, changed);
  await vi.runAllTimersAsync();
  return saving;
}

// The cropped picture behind a local address, as the web view hands it back.
const fetchOf = (picture: Blob) => vi.fn(() => Promise.resolve({ blob: () => Promise.resolve(picture) }));

describe('saving a horse', () => {
  it('a new horse with a cropped picture is created, listed first, then its picture uploaded', async () => {
    const picture = new Blob(['png'], { type: 'image/png' });
    vi.stubGlobal('fetch', fetchOf(picture));
    form.imageUrl = 'blob:local-crop';
    await form.pictureSaved(undefined);
    horses.createHorse.mockImplementation(() => {
      order.push('create');
      return Promise.resolve({ horse: { horseId: 'new' } });
    });
    images.uploadHorseImage.mockImplementation((id: string, file: File) => {
      order.push(`upload:${id}:${file.name}`);
      return Promise.resolve({});
    });

    expect(await submit(null)).toBe(true);
    expect(order).toEqual(['create', 'list:new,old', 'upload:new:horse-new.png']);
    expect(toasts.success.mock.calls.map((call) => String(call[0]))).toEqual([
      'Horse created with image!',
      'Horse added successfully',
    ]);
  });

  it('a failed picture upload keeps the horse created', async () => {
    vi.stubGlobal('fetch', fetchOf(new Blob(['x'])));
    form.imageUrl = 'blob:local-crop';
    await form.pictureSaved(undefined);
    horses.createHorse.mockResolvedValue({ horse: { horseId: 'new' } });
    images.uploadHorseImage.mockRejectedValue(new Error('offline'));
    expect(await submit(null)).toBe(true);
    expect(toasts.error).toHaveBeenCalledWith(t('editHorseDialog.toasts.imageUploadFailed'));
    expect(changed).toHaveBeenCalledWith([{ horseId: 'new' }, ...existing]);
  });

  it('a failed create shows both failure toasts and keeps the input', async () => {
    horses.createHorse.mockRejectedValue(new Error('refused'));
    expect(await submit(null)).toBe(false);
    expect(toasts.error.mock.calls.map((call) => String(call[0]))).toEqual([
      'Failed to create horse. Please try again.',
      'Failed to save horse. Please try again.',
    ]);
    expect([form.values.name, form.saving, changed.mock.calls.length]).toEqual(['Spirit', false, 0]);
  });

  it('a shared horse is updated without the consent and replaced in the list', async () => {
    horses.updateHorse.mockImplementation((id: string) => Promise.resolve({ horseId: id, name: 'Spirit' }));
    expect(await submit({ horseId: 'old', isShared: true })).toBe(true);
    expect(horses.updateHorse.mock.calls[0]?.[1]).not.toHaveProperty('horseOfTheWeekConsent');
    expect(changed).toHaveBeenCalledWith([{ horseId: 'old', name: 'Spirit' }]);
    expect(toasts.success).toHaveBeenCalledWith('Horse updated successfully');
  });

  it('an error goes as soon as its field is right, and no new one shows before the next save', async () => {
    form.values = { ...form.values, name: ' ', gender: '', microchip: '123' };
    expect(await submit(null)).toBe(false);
    expect(Object.keys(form.errors)).toEqual(['name', 'gender', 'microchip']);

    form.values.name = 'Spirit';
    form.values.gender = 'mare';
    form.values.ueln = '25A';
    expect(form.errors).toEqual({ microchip: 'editHorseDialog.errors.microchipInvalid' });

    form.values.microchip = '';
    expect(form.errors).toEqual({});
    expect(await submit(null)).toBe(false);
    expect(form.errors).toEqual({ ueln: 'editHorseDialog.errors.uelnInvalid' });
    expect(horses.createHorse).not.toHaveBeenCalled();
  });

  it('a save while cropping is refused before any request', async () => {
    form.cropping = true;
    form.values.name = '';
    expect(await submit(null)).toBe(false);
    expect(form.errors).toEqual({
      name: 'editHorseDialog.errors.nameRequired',
      image: 'editHorseDialog.errors.imageEditing',
    });
    expect(horses.createHorse).not.toHaveBeenCalled();

    await form.pictureSaved('old');
    form.values.name = 'Spirit';
    expect(form.errors).toEqual({});
  });
});
