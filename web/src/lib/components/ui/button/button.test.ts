import { render, screen } from '@testing-library/svelte';
import { describe, expect, it } from 'vitest';
import { html } from '../testing/snippet';
import Button from './button.svelte';

describe('button', () => {
  it('is a plain button unless told otherwise', () => {
    render(Button, { props: { children: html('<span>Save</span>') } });
    const button = screen.getByRole('button', { name: 'Save' });
    expect(button).toHaveAttribute('type', 'button');
    expect(button).toHaveAttribute('data-slot', 'button');
  });

  it.each([
    { disabled: false, href: '/app/horses', tabindex: null, ariaDisabled: null },
    { disabled: true, href: null, tabindex: '-1', ariaDisabled: 'true' },
  ])('a link that is disabled=$disabled', ({ disabled, href, tabindex, ariaDisabled }) => {
    render(Button, { props: { href: '/app/horses', disabled, children: html('<span>Horses</span>') } });
    const link = screen.getByRole('link', { name: 'Horses' });
    expect(link.tagName).toBe('A');
    expect(link.getAttribute('href')).toBe(href);
    expect(link.getAttribute('tabindex')).toBe(tabindex);
    expect(link.getAttribute('aria-disabled')).toBe(ariaDisabled);
  });

  it('lets a class handed in win over its own', () => {
    render(Button, { props: { class: 'h-12', size: 'sm', children: html('<span>Go</span>') } });
    const classes = screen.getByRole('button').className.split(' ');
    expect(classes).toContain('h-12');
    expect(classes).not.toContain('h-8');
  });
});
