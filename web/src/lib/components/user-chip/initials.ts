/** The first letters of the name's first two words, upper-cased, or "?" without a name. */
export function initialsOf(name: string | null | undefined): string {
  const words = (name ?? '').trim().split(/\s+/).filter(Boolean).slice(0, 2);
  const initials = words.map((word) => [...word][0]!.toUpperCase()).join('');
  return initials || '?';
}
