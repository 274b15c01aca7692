import { render, screen } from '@testing-library/svelte';
import { describe, expect, it } from 'vitest';
import en from '$lib/i18n/dictionaries/en/analysis-components';
import LegColorSwatch from './leg-color-swatch.svelte';
import WatchTag from './watch-tag.svelte';

describe('leg-color-swatch', () => {
  it.each([
    ['leftFront', 'rgb(255, 150, 79)'],
    ['rightFront', 'rgb(77, 243, 206)'],
    ['leftHind', 'rgb(255, 0, 0)'],
    ['rightHind', 'rgb(178, 243, 150)'],
  ] as const)('paints %s in its leg colour, hidden from assistive technology', (leg, color) => {
    const { container } = render(LegColorSwatch, { leg });
    const swatch = container.querySelector<HTMLElement>('[data-slot="leg-color-swatch"]')!;
    expect(swatch.style.backgroundColor).toBe(color);
    expect(swatch).toHaveAttribute('aria-hidden', 'true');
    expect(swatch).toHaveClass('size-2.5');
  });
});

describe('watch-tag', () => {
  it('is named by its text in title and label, with the visible text left to the container width', () => {
    render(WatchTag, {
      t: (key: string) => (key === 'analysisComponents.watchTag' ? en.analysisComponents.watchTag : key),
    });
    const tag = screen.getByLabelText('To look into');
    expect(tag).toHaveAttribute('title', 'To look into');
    expect(tag.querySelector('span')).toHaveClass('hidden', '@min-[6.5rem]:inline');
  });
});
