import { createRawSnippet } from 'svelte';

// Children for a component under test: one element of markup.
export function html(markup: string) {
  return createRawSnippet(() => ({ render: () => markup }));
}
