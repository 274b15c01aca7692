import type { WithElementRef, WithoutChildren } from 'bits-ui';
import type { HTMLTextareaAttributes } from 'svelte/elements';

export type TextareaProps = WithoutChildren<WithElementRef<Omit<HTMLTextareaAttributes, 'value'>>> & {
  value?: string | null;
  'data-slot'?: string;
};
