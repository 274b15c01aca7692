import { render } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Badge } from '../badge';
import { stubMatchMedia, stubObservers } from '$lib/utils/testing/dom';
import { html } from '../testing/snippet';
import { panLoopSeconds } from './pan';
import ScrollingText from './scrolling-text.svelte';

const BOX_WIDTH = 100;

// Lays the label out `overflow` px wider than its box.
function layOut(overflow: number) {
  vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockImplementation(function (this: HTMLElement) {
    return this.dataset.slot === 'scrolling-text' ? BOX_WIDTH : 0;
  });
  vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockImplementation(function (this: HTMLElement) {
    const width = this.dataset.slot === 'scrolling-text-content' ? BOX_WIDTH + overflow : BOX_WIDTH;
    return { width, height: 20, top: 0, left: 0, right: width, bottom: 20, x: 0, y: 0 } as DOMRect;
  });
}

function parts(container: HTMLElement) {
  return {
    box: container.querySelector<HTMLElement>('[data-slot="scrolling-text"]')!,
    content: container.querySelector<HTMLElement>('[data-slot="scrolling-text-content"]')!,
  };
}

describe('scrolling text', () => {
  let observers: ReturnType<typeof stubObservers>;
  beforeEach(() => {
    stubMatchMedia();
    observers = stubObservers();
  });
  afterEach(() => vi.unstubAllGlobals());

  it.each([
    { overflow: 0, seconds: 8 },
    { overflow: 30, seconds: 8 },
    { overflow: 200, seconds: 23.81 },
  ])('a label $overflow px too wide loops in $seconds s', ({ overflow, seconds }) => {
    expect(panLoopSeconds(overflow)).toBeCloseTo(seconds, 2);
  });

  it.each([
    { overflow: 30, loop: '8s' },
    { overflow: 200, loop: `${panLoopSeconds(200)}s` },
  ])(
    'a badge $overflow px wider than itself pans in a loop of $loop once on screen',
    async ({ overflow, loop }) => {
      layOut(overflow);
      const { container } = render(Badge, {
        props: { children: html('<span>Aurora of the northern fields</span>') },
      });
      const { box, content } = parts(container);
      expect(box).toHaveAttribute('data-overflowing');
      expect(box).toHaveAttribute('title', 'Aurora of the northern fields');
      expect(content.style.getPropertyValue('--scrolling-text-overflow')).toBe(`${overflow}px`);
      expect(content.style.getPropertyValue('--scrolling-text-loop')).toBe(loop);
      expect(content).not.toHaveAttribute('data-panning');

      observers.setOnScreen(true);
      await tick();
      expect(content).toHaveAttribute('data-panning');
      observers.setOnScreen(false);
      await tick();
      expect(content).not.toHaveAttribute('data-panning');
    },
  );

  it('a label that fits within a pixel neither pans nor gets a tooltip', async () => {
    layOut(1);
    const { container } = render(ScrollingText, { props: { children: html('<span>Brisko</span>') } });
    observers.setOnScreen(true);
    await tick();
    const { box, content } = parts(container);
    expect(box).not.toHaveAttribute('data-overflowing');
    expect(box).not.toHaveAttribute('title');
    expect(content).not.toHaveAttribute('data-panning');
  });

  it.each([
    { case: 'switched off', enabled: false, reducedMotion: false },
    { case: 'under reduced motion', enabled: true, reducedMotion: true },
  ])('an overflowing label stays still when $case', async ({ enabled, reducedMotion }) => {
    stubMatchMedia((query) => reducedMotion && query.includes('reduce'));
    layOut(50);
    const { container } = render(ScrollingText, {
      props: { enabled, children: html('<span>Cometa</span>') },
    });
    observers.setOnScreen(true);
    await tick();
    const { box, content } = parts(container);
    expect(box).toHaveAttribute('data-overflowing');
    expect(content).not.toHaveAttribute('data-panning');
  });
});
