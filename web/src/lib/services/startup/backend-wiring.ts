// The backend door's wiring: the auth session's tokens and the error reporter, which the door in
// api/ cannot import itself. The client's start hook installs it before the first navigation,
// since load steps and pages may call the backend before the root layout has mounted.

import { wireBackendDoor } from '$lib/api/backend-wiring';
import { getValidAuthToken, refreshCurrentSession } from '$lib/services/auth/refresh';
import { getToken } from '$lib/services/auth/state';
import { reportClientError } from '$lib/services/error-reporter';

export function wireBackend(): void {
  wireBackendDoor({
    tokens: {
      valid: () => getValidAuthToken(),
      held: () => getToken(),
      refresh: () => refreshCurrentSession(),
    },
    reportFailure: (message, details) => reportClientError(message, details),
  });
}
