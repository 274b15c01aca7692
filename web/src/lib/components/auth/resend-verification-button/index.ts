export { default as ResendVerificationButton } from './resend-verification-button.svelte';
