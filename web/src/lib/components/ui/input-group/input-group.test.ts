import { fireEvent, render, screen } from '@testing-library/svelte';
import { expect, it, vi } from 'vitest';
import Fixture from './input-group.fixture.svelte';

it('a click on the addon puts the caret in the field, but not a click on its button', async () => {
  const onAddonButton = vi.fn();
  render(Fixture, { props: { onAddonButton } });
  const field = screen.getByPlaceholderText('Search horses');

  await fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
  expect(onAddonButton).toHaveBeenCalledOnce();
  expect(field).not.toHaveFocus();

  await fireEvent.click(screen.getByText('kg'));
  expect(field).toHaveFocus();
  expect(field).toHaveAttribute('data-slot', 'input-group-control');
});
