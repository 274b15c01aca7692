import type { ClientInit, HandleClientError } from '@sveltejs/kit';
import { wireBackend } from '$lib/services/startup/backend-wiring';

// Before the first navigation: its load steps and pages may already call the backend.
export const init: ClientInit = wireBackend;

// Failures of the router go to the console only. A path that matches no route carries no message
// of its own, so that the error page shows its status code.
export const handleError: HandleClientError = ({ error, status, message }) => {
  console.error(error);
  return { message: status === 404 ? '' : message };
};
