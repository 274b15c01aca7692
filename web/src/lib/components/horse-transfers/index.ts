export { default as IncomingTransfers } from './incoming-transfers.svelte';
export { linkAcceptMessage, listAcceptMessage } from './transfer-errors';
