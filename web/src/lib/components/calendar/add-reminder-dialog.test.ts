import { fireEvent, render, screen } from '@testing-library/svelte';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Horse } from '$lib/services/horses';
import { stubAnimations } from '$lib/utils/testing/dom';

const goto = vi.hoisted(() => vi.fn());
vi.mock('$app/navigation', () => ({ goto }));

const { default: AddReminderDialog } = await import('./add-reminder-dialog.svelte');

const aurora: Horse = { horseId: 'aurora', name: 'Aurora', ownerId: 'me' };
const brisko: Horse = { horseId: 'brisko', name: 'Brisko', ownerId: 'me' };
const goButton = () => screen.getByRole('button', { name: 'Go to Diary' });

beforeEach(() => {
  goto.mockClear();
  stubAnimations();
});

describe('the reminder dialog', () => {
  it('takes the one owned horse and explains the missing category instead of leaving', async () => {
    render(AddReminderDialog, { props: { open: true, horses: [aurora], prefillDate: '2024-03-10' } });
    expect(screen.getByRole('dialog')).toHaveAttribute('data-fullscreen-on-mobile');
    await fireEvent.click(goButton());
    expect(await screen.findByText('Choose a category first')).toBeInTheDocument();
    expect(goto).not.toHaveBeenCalled();
  });

  it('asks for a horse first when the user owns several', async () => {
    render(AddReminderDialog, { props: { open: true, horses: [aurora, brisko] } });
    expect(screen.getByLabelText('Select horse')).toBeInTheDocument();
    await fireEvent.click(goButton());
    expect(await screen.findByText('Choose a horse first')).toBeInTheDocument();
    expect(goto).not.toHaveBeenCalled();
  });

  it('hides the horse picker for a found date and keeps that date’s horse', async () => {
    render(AddReminderDialog, {
      props: {
        open: true,
        horses: [aurora, brisko],
        fromFile: {
          horseId: 'brisko',
          dateId: 'f1',
          date: '2025-06-01',
          due: false,
          title: 'X',
          fileName: 'y.pdf',
        },
      },
    });
    expect(screen.queryByLabelText('Select horse')).toBeNull();
    await fireEvent.click(goButton());
    expect(await screen.findByText('Choose a category first')).toBeInTheDocument();
  });
});
