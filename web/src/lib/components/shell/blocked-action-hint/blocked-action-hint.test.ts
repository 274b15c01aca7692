import { fireEvent, render, screen } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { stubAnimations, stubMatchMedia } from '$lib/utils/testing/dom';
import { html } from '$lib/components/ui/testing/snippet';
import BlockedActionHint from './blocked-action-hint.svelte';
import { focusTargetOf, HINT_VISIBLE_MS } from './hint';

const REASON = 'Choose a horse first';

async function advance(ms: number) {
  await vi.advanceTimersByTimeAsync(ms);
  await tick();
}

function bubble() {
  return screen.queryByRole('status');
}

describe('blocked action hint', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    stubMatchMedia();
    stubAnimations();
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
    document.body.innerHTML = '';
  });

  it('runs the action while nothing blocks it', async () => {
    const onclick = vi.fn();
    render(BlockedActionHint, { props: { onclick, children: html('<span>Upload</span>') } });
    const button = screen.getByRole('button', { name: 'Upload' });
    expect(button).not.toHaveAttribute('data-blocked');
    await fireEvent.click(button);
    expect(onclick).toHaveBeenCalledOnce();
    expect(bubble()).toBeNull();
  });

  it('a second click within the time keeps the reason up for the full time after it', async () => {
    const onclick = vi.fn();
    render(BlockedActionHint, {
      props: { onclick, blockedReason: REASON, children: html('<span>Upload</span>') },
    });
    const button = screen.getByRole('button', { name: 'Upload' });
    expect(button).toHaveAttribute('data-blocked');

    await fireEvent.click(button);
    expect(bubble()).toHaveTextContent(REASON);
    await advance(2000);
    await fireEvent.click(button);
    await advance(HINT_VISIBLE_MS - 1);
    expect(bubble()).toHaveTextContent(REASON);
    await advance(1 + 150);
    expect(bubble()).toBeNull();
    expect(onclick).not.toHaveBeenCalled();
  });

  it('the reason goes at once when the action is no longer blocked', async () => {
    const { rerender } = render(BlockedActionHint, {
      props: { blockedReason: REASON, children: html('<span>Upload</span>') },
    });
    await fireEvent.click(screen.getByRole('button', { name: 'Upload' }));
    expect(bubble()).not.toBeNull();
    await rerender({ blockedReason: null });
    await advance(0);
    expect(bubble()).toBeNull();
  });

  it('points at the control that must change first, without scrolling to it by focus', async () => {
    const section = document.createElement('section');
    section.innerHTML = '<p>Horse</p><button disabled>Pick</button><select id="horse"></select>';
    document.body.append(section);
    const focus = vi.spyOn(HTMLSelectElement.prototype, 'focus');
    render(BlockedActionHint, {
      props: { blockedReason: REASON, reasonTarget: section, children: html('<span>Upload</span>') },
    });
    await fireEvent.click(screen.getByRole('button', { name: 'Upload' }));
    expect(focus).toHaveBeenCalledWith({ preventScroll: true });
    await advance(20);
    expect(section).toHaveAttribute('data-reveal-flash', 'error');
  });

  it.each([
    { markup: '<input id="target" />', focused: 'target' },
    {
      markup: '<div id="target"><button disabled>a</button><textarea id="inner"></textarea></div>',
      focused: 'inner',
    },
    { markup: '<div id="target"><span>nothing to focus</span></div>', focused: null },
  ])('the focus target of $markup is $focused', ({ markup, focused }) => {
    document.body.innerHTML = markup;
    expect(focusTargetOf(document.getElementById('target')!)?.id ?? null).toBe(focused);
  });
});
