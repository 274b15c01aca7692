// The breadcrumb trail of the result page: through the horse's page when the page was opened from
// it (query `horse`), else through the analyses list.

import type { BreadcrumbEntry } from '$lib/components/shell/app-topbar';
import type { TranslateFn } from '$lib/i18n';
import { query, routes } from '$lib/routes';

export interface TrailInput {
  analysisId: string;
  /** The page's query string with its "?", or "". */
  search: string;
  horseFromQuery: string | null;
  horseName: string | null;
  dateLabel: string;
}

export function resultTrail(input: TrailInput, t: TranslateFn): BreadcrumbEntry[] {
  const last = { label: input.dateLabel, href: routes.analysis(input.analysisId, input.search) };
  const home = { label: t('sidebar.home'), href: routes.home() };
  const horseId = input.horseFromQuery;
  if (!horseId) return [home, { label: t('sidebar.analyses'), href: routes.analyses() }, last];
  return [
    home,
    { label: t('sidebar.horses'), href: routes.horses() },
    { label: input.horseName ?? '...', href: routes.horse(horseId) },
    { label: t('sidebar.analyses'), href: routes.horse(horseId, query({ tab: 'analyses' })) },
    last,
  ];
}
