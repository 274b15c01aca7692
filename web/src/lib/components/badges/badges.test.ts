import { render, screen } from '@testing-library/svelte';
import { describe, expect, it } from 'vitest';
import { html } from '$lib/components/ui/testing/snippet';
import LinkButton from '$lib/components/link-button/link-button.svelte';
import AnalysisStatusBadge from './analysis-status-badge.svelte';
import AnomaliesBadge from './anomalies-badge.svelte';
import GaitBadge from './gait-badge.svelte';
import HorseColorBadge from './horse-color-badge.svelte';
import HorseColorIcon from './horse-color-icon.svelte';
import HorseGenderBadge from './horse-gender-badge.svelte';
import HorseGenderIcon from './horse-gender-icon.svelte';
import QualityBadge from './quality-badge.svelte';

const pill = (container: HTMLElement) => container.querySelector<HTMLElement>('[data-slot="link-button"]');

describe('link-button', () => {
  it('is a link with an address and plain text without one', () => {
    render(LinkButton, { props: { href: '/app/horses/h1', children: html('<span>Aurora</span>') } });
    expect(screen.getByRole('link', { name: 'Aurora' })).toHaveAttribute('href', '/app/horses/h1');
    const { container } = render(LinkButton, { props: { children: html('<span>Brisko</span>') } });
    expect(pill(container)?.tagName).toBe('SPAN');
  });

  it('pans long content unless told not to', () => {
    const scrolling = render(LinkButton, { props: { children: html('<span>x</span>') } });
    expect(scrolling.container.querySelector('[data-slot="scrolling-text"]')).not.toBeNull();
    const still = render(LinkButton, { props: { scrollText: false, children: html('<span>x</span>') } });
    expect(still.container.querySelector('[data-slot="scrolling-text"]')).toBeNull();
  });

  it.each([
    { variant: 'pink', classes: ['bg-pink-100', 'text-black', 'dark:bg-pink-900', 'dark:text-white'] },
    { variant: 'outline', classes: ['bg-transparent', 'text-foreground', 'border'] },
    { variant: 'default', classes: ['bg-primary', 'rounded-full', 'text-xs', 'font-semibold'] },
  ] as const)('the $variant variant', ({ variant, classes }) => {
    const { container } = render(LinkButton, { props: { variant, children: html('<span>x</span>') } });
    expect(pill(container)?.className.split(' ')).toEqual(expect.arrayContaining([...classes]));
  });
});

describe('horse badges', () => {
  it.each([
    { gender: 'mare', text: 'Mare', variant: 'pink', fill: '#F9A8D4' },
    { gender: 'Stallion', text: 'Stallion', variant: 'blue', fill: '#93C5FD' },
    { gender: 'gelding', text: 'Gelding', variant: 'yellow', fill: '#FDE047' },
  ])('a $gender is a $variant "$text" pill with a $fill mark', ({ gender, text, variant, fill }) => {
    const badge = render(HorseGenderBadge, { props: { gender } });
    expect(pill(badge.container)).toHaveTextContent(text);
    expect(pill(badge.container)).toHaveAttribute('data-variant', variant);
    const icon = render(HorseGenderIcon, { props: { gender } });
    expect(icon.container.querySelector('circle')).toHaveAttribute('fill', fill);
  });

  it.each(['unknown', '', null])('shows nothing for the gender %j, and a grey mark', (gender) => {
    const badge = render(HorseGenderBadge, { props: { gender } });
    expect(pill(badge.container)).toBeNull();
    expect(badge.container).toHaveTextContent('');
    const icon = render(HorseGenderIcon, { props: { gender } });
    expect(icon.container.querySelector('circle')).toHaveAttribute('fill', '#CCCCCC');
  });

  it.each([
    { color: 'Dark Bay', text: 'Dark bay', style: 'split', fills: ['#4A2F1E', '#1A1A1A'] },
    { color: 'gray', text: 'Gray', style: 'gradient', fills: [] },
    { color: 'pinto', text: 'Pinto', style: 'patched', fills: ['#EAE1E1', '#FFFFFF', '#000000'] },
    { color: 'piebald', text: 'Piebald', style: 'split', fills: ['#7E583C', '#333333'] },
    { color: '', text: 'N/A', style: 'single', fills: ['#CCCCCC'] },
  ])('the colour $color reads "$text" beside a $style swatch', ({ color, text, style, fills }) => {
    const { container } = render(HorseColorBadge, { props: { color } });
    expect(pill(container)).toHaveTextContent(text);
    expect(pill(container)).toHaveAttribute('data-variant', 'outline');
    const swatch = container.querySelector('[data-slot="horse-color-icon"]');
    expect(swatch).toHaveAttribute('data-style', style);
    const drawn = [...swatch!.querySelectorAll('[fill]')].map((shape) => shape.getAttribute('fill'));
    expect(drawn.filter((fill) => fill?.startsWith('#'))).toEqual(fills);
  });

  it('gives each gradient swatch its own id', () => {
    const first = render(HorseColorIcon, { props: { color: 'roan' } });
    const second = render(HorseColorIcon, { props: { color: 'roan' } });
    const ids = [first, second].map(({ container }) => container.querySelector('linearGradient')?.id);
    expect(ids[0]).not.toBe(ids[1]);
    const stops = [...first.container.querySelectorAll('stop')];
    expect(stops.map((stop) => stop.getAttribute('stop-color'))).toEqual(['#333333', '#814531', '#EDECEC']);
    expect(stops[1]).toHaveAttribute('stop-opacity', '0.9');
    expect(first.container.querySelector('circle')).toHaveAttribute('fill', `url(#${ids[0]})`);
  });
});

describe('analysis badges', () => {
  it.each([
    { anomalies: 2, level: undefined, text: 'Detected', variant: 'red' },
    { anomalies: '3', level: undefined, text: 'Detected', variant: 'red' },
    { anomalies: 'many', level: undefined, text: 'Not detected', variant: 'green' },
    { anomalies: 0, level: 'watch', text: 'To look into', variant: 'orange' },
    { anomalies: 5, level: 'none', text: 'Not detected', variant: 'green' },
    { anomalies: 0, level: 'severe', text: 'Not detected', variant: 'green' },
    { anomalies: null, level: 'detected', text: 'Detected', variant: 'red' },
  ])('anomalies $anomalies at level $level: "$text"', ({ anomalies, level, text, variant }) => {
    const { container } = render(AnomaliesBadge, { props: { anomalies, level } });
    expect(pill(container)).toHaveTextContent(text);
    expect(pill(container)).toHaveAttribute('data-variant', variant);
  });

  it('as an icon, is a round mark whose text only screen readers get', () => {
    const { container } = render(AnomaliesBadge, { props: { anomalies: 1, compact: true } });
    const mark = container.querySelector('[data-slot="anomalies-badge"]');
    expect(mark?.className).toContain('size-6');
    expect(mark?.className).toContain('bg-red-100');
    expect(mark?.querySelector('svg')).not.toBeNull();
    expect(mark?.querySelector('.sr-only')).toHaveTextContent('Detected');
  });

  it.each([
    { score: 91, label: 'excellent', text: 'Excellent', variant: 'green' },
    { score: 70, label: 'Good', text: 'Good', variant: 'blue' },
    { score: 50, label: 'fair', text: 'Fair', variant: 'amber' },
    { score: 20, label: 'poor', text: 'Poor', variant: 'red' },
    { score: 20, label: 'odd', text: '-', variant: 'gray' },
    { score: 0, label: undefined, text: '-', variant: 'gray' },
  ])('quality $score $label: "$text" on $variant', ({ score, label, text, variant }) => {
    const { container } = render(QualityBadge, { props: { score, label } });
    expect(pill(container)).toHaveTextContent(text);
    expect(pill(container)).toHaveAttribute('data-variant', variant);
  });

  it('shows a muted dash without a quality score', () => {
    const { container } = render(QualityBadge, { props: { score: null, label: 'good' } });
    expect(pill(container)).toBeNull();
    expect(container).toHaveTextContent('-');
  });

  it.each([
    { gait: 'trot', text: 'Trot', variant: 'yellow' },
    { gait: 'walk', text: 'Walk', variant: 'lime' },
    { gait: 'canter', text: 'Canter', variant: 'emerald' },
    { gait: 'GALLOP', text: 'Gallop', variant: 'red' },
    { gait: 'unknown', text: 'Unknown', variant: 'gray' },
    { gait: 'tölt', text: 'tölt', variant: 'outline' },
  ])('the gait $gait: "$text" on $variant', ({ gait, text, variant }) => {
    const { container } = render(GaitBadge, { props: { gait } });
    expect(pill(container)).toHaveTextContent(text);
    expect(pill(container)).toHaveAttribute('data-variant', variant);
  });
});

describe('analysis status badge', () => {
  it.each([
    { status: 'completed', variant: 'green', text: 'Completed' },
    { status: 'warning', variant: 'yellow', text: 'Warning' },
    { status: 'failed', variant: 'red', text: 'Failed' },
    { status: 'processing', variant: 'blue', text: 'Processing' },
    { status: 'pending', variant: 'amber', text: 'Not sent yet' },
    { status: 'in_queue', variant: 'indigo', text: 'In Queue' },
    { status: 'archived', variant: 'green', text: 'Completed' },
    { status: null, variant: 'green', text: 'Completed' },
  ])('$status is a $variant "$text" pill', ({ status, variant, text }) => {
    const { container } = render(AnalysisStatusBadge, { props: { status } });
    expect(pill(container)).toHaveTextContent(text);
    expect(pill(container)).toHaveAttribute('data-variant', variant);
  });

  it('explains a failure behind an info mark, and only a failure', () => {
    const failed = render(AnalysisStatusBadge, {
      props: { status: 'failed', errorMessage: 'The video is too dark to see the horse.' },
    });
    expect(failed.container.querySelector('button')?.getAttribute('aria-label')).toMatch(/too dark/);
    const warned = render(AnalysisStatusBadge, {
      props: { status: 'warning', errorMessage: 'The video is too dark to see the horse.' },
    });
    expect(warned.container.querySelector('button')).toBeNull();
  });
});
