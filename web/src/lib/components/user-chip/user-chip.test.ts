import { render, waitFor } from '@testing-library/svelte';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { initialsOf } from './initials';
import UserChip from './user-chip.svelte';

const images = vi.hoisted(() => ({ downloadUserProfileImage: vi.fn<(id: string) => Promise<string>>() }));
vi.mock('$lib/services/images/profile-images', () => images);

// Answers that the test settles by hand, keyed by user id.
let pending: Map<string, { resolve: (url: string) => void; reject: (error: Error) => void }>;

beforeEach(() => {
  pending = new Map();
  images.downloadUserProfileImage.mockImplementation(
    (id) => new Promise((resolve, reject) => pending.set(id, { resolve, reject })),
  );
});

const pictureOf = (container: HTMLElement) => container.querySelector('img')?.getAttribute('src') ?? null;
const initialsShown = (container: HTMLElement) =>
  container.querySelector('[data-slot="avatar-fallback"]')?.textContent?.trim();

describe('user-chip', () => {
  it.each([
    { name: 'Anna Maria Rossi', initials: 'AM' },
    { name: 'lena', initials: 'L' },
    { name: '  élise   durand ', initials: 'ÉD' },
    { name: '', initials: '?' },
    { name: null, initials: '?' },
  ])('shows the initials $initials for $name', ({ name, initials }) => {
    expect(initialsOf(name)).toBe(initials);
  });

  it('shows the name with the initials until the picture is there, then the picture', async () => {
    const { container } = render(UserChip, { props: { name: 'Anna Maria Rossi', userId: 'u1' } });
    expect(container).toHaveTextContent('Anna Maria Rossi');
    expect(initialsShown(container)).toBe('AM');
    expect(images.downloadUserProfileImage).toHaveBeenCalledWith('u1');
    pending.get('u1')!.resolve('http://files/u1.jpg?v=1');
    await waitFor(() => expect(pictureOf(container)).toBe('http://files/u1.jpg?v=1'));
  });

  it('loads again for a new user and drops the answer for the old one', async () => {
    const chip = render(UserChip, { props: { name: 'Lena', userId: 'u1' } });
    await chip.rerender({ name: 'Marco', userId: 'u2' });
    pending.get('u2')!.resolve('http://files/u2.jpg');
    pending.get('u1')!.resolve('http://files/u1.jpg');
    await waitFor(() => expect(pictureOf(chip.container)).toBe('http://files/u2.jpg'));
    await new Promise((r) => setTimeout(r, 10));
    expect(pictureOf(chip.container)).toBe('http://files/u2.jpg');
  });

  it('keeps the initials when the person has no picture, and asks nothing without a user id', async () => {
    const { container } = render(UserChip, { props: { name: 'Lena Berg', userId: 'u1' } });
    pending.get('u1')!.reject(new Error('Profile image not found (404)'));
    await new Promise((r) => setTimeout(r, 10));
    expect(pictureOf(container)).toBeNull();
    expect(initialsShown(container)).toBe('LB');

    render(UserChip, { props: { name: 'Nobody' } });
    expect(images.downloadUserProfileImage).toHaveBeenCalledTimes(1);
  });
});
