import type { WithElementRef } from 'bits-ui';
import type { HTMLInputAttributes } from 'svelte/elements';

export type InputProps = WithElementRef<Omit<HTMLInputAttributes, 'value' | 'files'>> & {
  value?: string | number | null;
  files?: FileList | null;
  'data-slot'?: string;
};
