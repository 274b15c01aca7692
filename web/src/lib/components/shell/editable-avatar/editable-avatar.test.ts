import { fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { userImageStore } from '$lib/services/images/user-image.svelte';
import EditableAvatar from './editable-avatar.svelte';

const profile = vi.hoisted(() => ({ get: vi.fn<() => Promise<{ userId: string }>>() }));
vi.mock('$lib/services/user-profile', () => ({ getUserProfile: () => profile.get() }));
const images = vi.hoisted(() => ({
  downloadUserProfileImage: vi.fn(),
  uploadUserProfileImage: vi.fn(),
  deleteUserProfileImage: vi.fn(),
}));
vi.mock('$lib/services/images/profile-images', () => images);
const toast = vi.hoisted(() => ({ success: vi.fn(), error: vi.fn() }));
vi.mock('svelte-sonner', () => ({ toast }));

// A download that the test answers when it chooses.
function deferred<T>() {
  let resolve: (value: T) => void = () => {};
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

const shownPicture = () =>
  document.querySelector('[data-slot="editable-avatar"] img')?.getAttribute('src') ?? null;
const isLoading = () => document.querySelector('[data-slot="editable-avatar-loading"]') !== null;

beforeEach(() => {
  userImageStore.reset();
  profile.get.mockResolvedValue({ userId: 'u-1' });
});

afterEach(() => userImageStore.reset());

describe('editable avatar', () => {
  it('loads the picture at mount and keeps its address for later views', async () => {
    images.downloadUserProfileImage.mockResolvedValue('asset://u-1.jpg');
    render(EditableAvatar, { alt: 'Me' });
    await waitFor(() => expect(shownPicture()).toBe('asset://u-1.jpg'));
    expect(images.downloadUserProfileImage).toHaveBeenCalledWith('u-1');
    expect(userImageStore.imageUrl).toBe('asset://u-1.jpg');

    // A view mounted later shows the kept address without loading again.
    render(EditableAvatar, { alt: 'Me again' });
    expect(images.downloadUserProfileImage).toHaveBeenCalledTimes(1);
  });

  it('of two quick reloads, shows only the second answer', async () => {
    const first = deferred<string>();
    const second = deferred<string>();
    images.downloadUserProfileImage.mockReturnValueOnce(first.promise).mockReturnValueOnce(second.promise);
    const view = render(EditableAvatar, { refreshTrigger: 0 });
    await waitFor(() => expect(images.downloadUserProfileImage).toHaveBeenCalledTimes(1));
    await view.rerender({ refreshTrigger: 1700000000000 });
    await waitFor(() => expect(images.downloadUserProfileImage).toHaveBeenCalledTimes(2));

    // The first answer arrives while the second load still runs: it neither shows nor ends loading.
    first.resolve('asset://old.jpg');
    await Promise.resolve();
    await Promise.resolve();
    expect(shownPicture()).toBeNull();
    expect(isLoading()).toBe(true);

    second.resolve('asset://new.jpg');
    await waitFor(() => expect(shownPicture()).toBe('asset://new.jpg'));
    expect(isLoading()).toBe(false);
  });

  it('shows the generic icon when the user has no picture or cannot be read', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    images.downloadUserProfileImage.mockRejectedValue(new Error('Profile image not found (404)'));
    render(EditableAvatar);
    await waitFor(() => expect(isLoading()).toBe(false));
    expect(shownPicture()).toBeNull();

    profile.get.mockRejectedValue(new Error('offline'));
    userImageStore.reset();
    render(EditableAvatar);
    await waitFor(() =>
      expect(error).toHaveBeenCalledWith('Error loading user image:', new Error('offline')),
    );
  });

  it('removes the picture: the callback at once, then the deletion and its toast', async () => {
    images.downloadUserProfileImage.mockResolvedValue('asset://u-1.jpg');
    images.deleteUserProfileImage.mockResolvedValue({});
    const removeCallback = vi.fn();
    render(EditableAvatar, { removeEnabled: true, removeCallback });
    await waitFor(() => expect(shownPicture()).toBe('asset://u-1.jpg'));

    await fireEvent.click(screen.getByRole('button', { name: 'Remove photo' }));
    expect(removeCallback).toHaveBeenCalledTimes(1);
    await waitFor(() => expect(toast.success).toHaveBeenCalledWith('Profile image deleted successfully!'));
    expect(images.deleteUserProfileImage).toHaveBeenCalledWith('u-1');
    expect(shownPicture()).toBeNull();
    expect(userImageStore.imageUrl).toBe('');
    expect(userImageStore.refreshTrigger).toBeGreaterThan(0);
  });

  it('a failed removal is reported and keeps the picture', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    images.downloadUserProfileImage.mockResolvedValue('asset://u-1.jpg');
    profile.get.mockResolvedValueOnce({ userId: 'u-1' }).mockResolvedValueOnce({ userId: '' });
    render(EditableAvatar, { removeEnabled: true });
    await waitFor(() => expect(shownPicture()).toBe('asset://u-1.jpg'));
    await fireEvent.click(screen.getByRole('button', { name: 'Remove photo' }));
    await waitFor(() =>
      expect(toast.error).toHaveBeenCalledWith('Failed to delete profile image. Please try again.'),
    );
    expect(error).toHaveBeenCalledWith(
      'Error deleting user image:',
      new Error('User not found or not authenticated'),
    );
    expect(images.deleteUserProfileImage).not.toHaveBeenCalled();
    expect(shownPicture()).toBe('asset://u-1.jpg');
  });
});
