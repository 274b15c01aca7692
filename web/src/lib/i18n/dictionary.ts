// Dictionaries: trees of objects whose leaves are texts, looked up by dotted keys.

export interface Dictionary {
  [member: string]: string | Dictionary;
}

export type TranslationParams = Record<string, string | number | boolean | null | undefined>;

const isTree = (value: unknown): value is Dictionary =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The text under a dotted key, or undefined when the key does not end on a text. */
export function lookup(dictionary: Dictionary, key: string): string | undefined {
  let node: unknown = dictionary;
  for (const part of key.split('.')) {
    if (!isTree(node) || !Object.hasOwn(node, part)) return undefined;
    node = node[part];
  }
  return typeof node === 'string' ? node : undefined;
}

/** Replaces each `{name}` with its parameter; placeholders without one stay as they are. */
export function fillPlaceholders(text: string, params: TranslationParams): string {
  return text.replace(/\{(\w+)\}/g, (placeholder, name: string) =>
    Object.hasOwn(params, name) ? String(params[name]) : placeholder,
  );
}

/** A language laid over English: what the language lacks is taken from English. */
export function mergeOntoEnglish(english: Dictionary, language: Dictionary): Dictionary {
  const merged: Dictionary = { ...language };
  for (const [member, base] of Object.entries(english)) {
    const own = language[member];
    if (isTree(base) && isTree(own)) merged[member] = mergeOntoEnglish(base, own);
    else merged[member] = own ?? base;
  }
  return merged;
}

function mergeInto(target: Dictionary, source: Dictionary): void {
  for (const [member, value] of Object.entries(source)) {
    const existing = target[member];
    if (isTree(existing) && isTree(value)) mergeInto(existing, value);
    else target[member] = isTree(value) ? structuredClone(value) : value;
  }
}

/** One language's dictionary from its area files (each a partial tree). */
export function mergeAreas(areas: Record<string, Dictionary>): Dictionary {
  const merged: Dictionary = {};
  for (const file of Object.keys(areas).sort()) mergeInto(merged, areas[file] ?? {});
  return merged;
}

/** Every leaf key of a tree with its text. */
export function leaves(dictionary: Dictionary, prefix = ''): Map<string, string> {
  const found = new Map<string, string>();
  for (const [member, value] of Object.entries(dictionary)) {
    const key = prefix ? `${prefix}.${member}` : member;
    if (isTree(value)) for (const [leaf, text] of leaves(value, key)) found.set(leaf, text);
    else found.set(key, value);
  }
  return found;
}
