// The horse whose pages are open: `/app/horses/` followed by a 36-character id (hexadecimal digits
// and dashes, as the backend writes its ids).

const HORSE_PAGE = /^\/app\/horses\/([0-9a-f-]{36})/i;

export function horseIdFromPath(path: string): string | null {
  return HORSE_PAGE.exec(path)?.[1] ?? null;
}
