import { render, screen } from '@testing-library/svelte';
import { describe, expect, it } from 'vitest';
import Fixture from './dialog.fixture.svelte';

describe('dialog', () => {
  it('leaves the page scrolling and offers a labelled close button', () => {
    render(Fixture);
    const content = screen.getByRole('dialog');
    expect(content).toHaveAttribute('data-slot', 'dialog-content');
    expect(content).not.toHaveAttribute('data-fullscreen-on-mobile');
    expect(screen.getByRole('button', { name: 'Schließen' })).toBeInTheDocument();
    expect(document.body.style.overflow).not.toBe('hidden');
    expect(document.querySelector('[data-slot="dialog-overlay"]')).toBeInTheDocument();
  });

  it('can leave the close button out and become a full sheet on narrow windows', () => {
    render(Fixture, { props: { showCloseButton: false, fullscreenOnMobile: true } });
    expect(screen.getByRole('dialog')).toHaveAttribute('data-fullscreen-on-mobile');
    expect(screen.queryByRole('button', { name: 'Schließen' })).toBeNull();
  });
});
