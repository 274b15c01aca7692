// The session's single-flight operations: the start-up restore (kept until a sign-out), the token
// refresh and the sign-out.

import { SingleFlight } from './single-flight';

export const restoreFlight = new SingleFlight<void>({ keepSettled: true });
export const refreshFlight = new SingleFlight<{ token: string; refreshToken: string }>();
export const logoutFlight = new SingleFlight<void>();
