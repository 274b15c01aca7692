import { fireEvent, render } from '@testing-library/svelte';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Horse } from '$lib/services/horses';

vi.mock('$app/navigation', () => ({ goto: vi.fn() }));
vi.mock('$lib/services/horses', async (original) => ({
  ...(await original<typeof import('$lib/services/horses')>()),
  getHorseShares: vi.fn().mockResolvedValue([]),
  getHorseTransfer: vi.fn().mockResolvedValue(null),
}));

const { default: HorseHeader } = await import('./horse-header.svelte');

const aurora: Horse = { horseId: 'h 1', name: 'Aurora', gender: 'mare' };
const onBadgeClick = vi.fn();

beforeEach(() => vi.clearAllMocks());

describe('horse header', () => {
  it('offers the owner the chat about the horse and the sharing buttons, with the mare’s possessive', () => {
    const view = render(HorseHeader, {
      horse: aurora,
      loading: false,
      horseOfTheWeek: false,
      birthday: false,
      onBadgeClick,
    });
    expect(view.getByTestId('chat-about-horse').getAttribute('href')).toBe(
      '/app/chat?horseId=h%201&new=1&about=horse',
    );
    expect(view.container.querySelector('[data-slot="horse-sharing-controls"]')).not.toBeNull();
    expect(view.container.textContent).toContain('her profile');
    expect(view.container.querySelector('[data-slot="managed-by"]')).toBeNull();
  });

  it('shows a shared horse’s manager and none of the owner’s actions', () => {
    const shared = { ...aurora, gender: 'gelding', isShared: true, ownerId: 'u2', administratorName: 'Lena' };
    const view = render(HorseHeader, {
      horse: shared,
      loading: false,
      horseOfTheWeek: false,
      birthday: false,
      onBadgeClick,
    });
    expect(view.container.querySelector('[data-slot="owner-actions"]')).toBeNull();
    expect(view.container.querySelector('[data-slot="managed-by"]')?.textContent).toContain('Managed by');
    expect(view.container.textContent).toContain('his profile');
  });

  it.each([
    ['the horse of the week badge', true, 'horse-of-the-week-badge', 1],
    ['the birthday badge beside the horse of the week badge', true, 'birthday-badge', 0],
    ['the birthday badge alone', false, 'birthday-badge', 1],
  ])('a click on %s asks for the celebration %i time(s)', async (_, horseOfTheWeek, badge, calls) => {
    const view = render(HorseHeader, {
      horse: aurora,
      loading: false,
      horseOfTheWeek,
      birthday: true,
      onBadgeClick,
    });
    await fireEvent.click(view.getByTestId(badge));
    expect(onBadgeClick).toHaveBeenCalledTimes(calls);
  });
});
