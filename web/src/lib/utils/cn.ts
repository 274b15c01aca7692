import { clsx, type ClassValue } from 'clsx';
import { twMerge } from 'tailwind-merge';

// Joins class values and lets a later utility win over an earlier one of the same kind, so that a
// `class` handed to a kit part overrides the part's own classes.
export function cn(...inputs: ClassValue[]) {
  return twMerge(clsx(inputs));
}
