export {
  API_HEALTH_TIMEOUT_MS,
  INTERNET_PROBE_TIMEOUT_MS,
  checkApi,
  deviceOffline,
  diagnoseConnection,
  explainApiFailure,
  internetWorks,
  type ConnectionProblem,
  type HealthResult,
} from './diagnosis';
export {
  ConnectivityMonitor,
  connectivity,
  type ConnectivityProbes,
  type ReconnectListener,
} from './monitor.svelte';
export { isSilentApiError } from './silent-errors';
