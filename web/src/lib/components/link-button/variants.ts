import type { WithElementRef } from 'bits-ui';
import type { HTMLAnchorAttributes } from 'svelte/elements';
import { tv, type VariantProps } from 'tailwind-variants';

// The coloured pill on which every badge of the application is drawn. Colour variants are a light
// tint with black text in the light theme and a dark tint with white text in the dark theme.
export const linkButtonVariants = tv({
  base: 'inline-flex w-fit max-w-full shrink-0 items-center justify-center gap-1 overflow-hidden rounded-full border px-2.5 py-0.5 text-xs font-semibold whitespace-nowrap transition-[color,box-shadow] outline-none focus-visible:ring-[3px] focus-visible:ring-ring/50 [&>svg]:pointer-events-none [&>svg]:size-3 [&>svg]:shrink-0',
  variants: {
    variant: {
      default: 'border-transparent bg-primary text-primary-foreground [a&]:hover:bg-primary/90',
      secondary: 'border-transparent bg-secondary text-secondary-foreground [a&]:hover:bg-secondary/80',
      outline: 'bg-transparent text-foreground [a&]:hover:bg-accent [a&]:hover:text-accent-foreground',
      red: 'border-red-200 bg-red-100 text-black dark:border-red-800 dark:bg-red-900 dark:text-white',
      orange:
        'border-orange-200 bg-orange-100 text-black dark:border-orange-800 dark:bg-orange-900 dark:text-white',
      amber:
        'border-amber-200 bg-amber-100 text-black dark:border-amber-800 dark:bg-amber-900 dark:text-white',
      yellow:
        'border-yellow-200 bg-yellow-100 text-black dark:border-yellow-800 dark:bg-yellow-900 dark:text-white',
      lime: 'border-lime-200 bg-lime-100 text-black dark:border-lime-800 dark:bg-lime-900 dark:text-white',
      green:
        'border-green-200 bg-green-100 text-black dark:border-green-800 dark:bg-green-900 dark:text-white',
      emerald:
        'border-emerald-200 bg-emerald-100 text-black dark:border-emerald-800 dark:bg-emerald-900 dark:text-white',
      teal: 'border-teal-200 bg-teal-100 text-black dark:border-teal-800 dark:bg-teal-900 dark:text-white',
      cyan: 'border-cyan-200 bg-cyan-100 text-black dark:border-cyan-800 dark:bg-cyan-900 dark:text-white',
      sky: 'border-sky-200 bg-sky-100 text-black dark:border-sky-800 dark:bg-sky-900 dark:text-white',
      blue: 'border-blue-200 bg-blue-100 text-black dark:border-blue-800 dark:bg-blue-900 dark:text-white',
      indigo:
        'border-indigo-200 bg-indigo-100 text-black dark:border-indigo-800 dark:bg-indigo-900 dark:text-white',
      violet:
        'border-violet-200 bg-violet-100 text-black dark:border-violet-800 dark:bg-violet-900 dark:text-white',
      purple:
        'border-purple-200 bg-purple-100 text-black dark:border-purple-800 dark:bg-purple-900 dark:text-white',
      fuchsia:
        'border-fuchsia-200 bg-fuchsia-100 text-black dark:border-fuchsia-800 dark:bg-fuchsia-900 dark:text-white',
      pink: 'border-pink-200 bg-pink-100 text-black dark:border-pink-800 dark:bg-pink-900 dark:text-white',
      rose: 'border-rose-200 bg-rose-100 text-black dark:border-rose-800 dark:bg-rose-900 dark:text-white',
      slate:
        'border-slate-200 bg-slate-100 text-black dark:border-slate-700 dark:bg-slate-800 dark:text-white',
      gray: 'border-gray-200 bg-gray-100 text-black dark:border-gray-700 dark:bg-gray-800 dark:text-white',
      zinc: 'border-zinc-200 bg-zinc-100 text-black dark:border-zinc-700 dark:bg-zinc-800 dark:text-white',
      neutral:
        'border-neutral-200 bg-neutral-100 text-black dark:border-neutral-700 dark:bg-neutral-800 dark:text-white',
      stone:
        'border-stone-200 bg-stone-100 text-black dark:border-stone-700 dark:bg-stone-800 dark:text-white',
    },
  },
  defaultVariants: { variant: 'default' },
});

export type LinkButtonVariant = NonNullable<VariantProps<typeof linkButtonVariants>['variant']>;

export type LinkButtonProps = WithElementRef<HTMLAnchorAttributes> & {
  variant?: LinkButtonVariant;
  /** Long content pans inside the pill instead of being cut (default true). */
  scrollText?: boolean;
};
