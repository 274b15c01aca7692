// What leaves the device in an error report is stripped of what could identify the user.

const guidLike = /[0-9a-f]{8}-[0-9a-f-]{27,}/gi;

const rules: [RegExp, string][] = [
  [/https?:\/\/[^\s)]*/gi, '[url]'],
  // The user's folder name in a user path; the drive or root and what follows the folder stay.
  [/[a-z]:\\users\\[^\\\s]+/gi, '[path]'],
  [/(?<![\w.-])\/(?:users|home)\/[^/\s]+/gi, '[path]'],
  [/[A-Za-z0-9_.+-]+@[A-Za-z0-9_.-]+\.[A-Za-z]{2,}/g, '[email]'],
  [/eyJ[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+/g, '[token]'],
  [guidLike, '[id]'],
];

/** The text with URLs, user folders, e-mail addresses, tokens and ids replaced, cut to `limit`. */
export function redact(text: string, limit: number): string {
  let result = text;
  for (const [pattern, replacement] of rules) result = result.replace(pattern, replacement);
  return result.slice(0, limit);
}

/** "METHOD /path" with the query dropped and identifiers replaced by ":id". */
export function endpointForm(endpoint: string): string {
  const [method = '', rest = ''] = endpoint.trim().split(/\s+/);
  const path = (rest.split(/[?#]/)[0] ?? '').replace(guidLike, ':id').replace(/\/\d+(?=\/|$)/g, '/:id');
  return `${method.toUpperCase()} ${path}`.slice(0, 200);
}
