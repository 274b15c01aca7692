import { mockIpc } from '$lib/native';
import { render, screen } from '@testing-library/svelte';
import { expect, it, vi } from 'vitest';
import Page from './+page.svelte';

it('the first page shows the product and calls nothing native', () => {
  const handler = vi.fn();
  mockIpc(handler);

  render(Page);

  expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('Pelmora');
  expect(handler).not.toHaveBeenCalled();
});
