// The one request of the funnel: a signed-in POST to the telemetry endpoint, with the device's
// platform and versions before the event's own member.

import { getDeviceInfo } from '$lib/api/device';
import { apiRequest } from '$lib/api/request';

export const FUNNEL_ENDPOINT = '/telemetry/analysis-funnel';

export type FunnelEvent = 'flow_summaries' | 'quiz_result' | 'model_failure';

export async function sendFunnelEvent(event: FunnelEvent, member: string, value: unknown): Promise<void> {
  const device = await getDeviceInfo();
  // Unknown versions are left out rather than sent empty.
  const body = {
    event,
    platform: device.platform || undefined,
    appVersion: device.appVersion || undefined,
    osVersion: device.osVersion || undefined,
    [member]: value,
  };
  await apiRequest(FUNNEL_ENDPOINT, { method: 'POST', body });
}

/** The list without its first entry equal to `sent`: items added meanwhile stay. */
export function withoutSent<T>(items: T[], sent: T): T[] {
  const text = JSON.stringify(sent);
  const index = items.findIndex((item) => JSON.stringify(item) === text);
  return index < 0 ? items : [...items.slice(0, index), ...items.slice(index + 1)];
}
