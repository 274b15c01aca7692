// FIXME: take the horse page's address from the routes module once it is in.
/** The address of a horse's page, its id percent-encoded. */
export const horsePagePath = (horseId: string): string => `/app/horses/${encodeURIComponent(horseId)}`;
