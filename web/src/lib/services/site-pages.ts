// Pages of the maker's web site that the interface opens in the system browser.

import { CONTACT_URL, FAQ_URL, PRIVACY_POLICY_URL, TERMS_OF_SERVICE_URL } from '$lib/config';
import { openUrl } from '$lib/native/opener';

async function openInBrowser(url: string, failure: string): Promise<void> {
  try {
    await openUrl(url);
  } catch (error) {
    console.error(failure, error);
  }
}

export const openFaqPage = (): Promise<void> => openInBrowser(FAQ_URL, 'Failed to open help URL:');

export const openContactPage = (): Promise<void> => openInBrowser(CONTACT_URL, 'Failed to open contact URL:');

export const openTermsOfService = (): Promise<void> =>
  openInBrowser(TERMS_OF_SERVICE_URL, 'Failed to open terms of service URL:');

export const openPrivacyPolicy = (): Promise<void> =>
  openInBrowser(PRIVACY_POLICY_URL, 'Failed to open privacy policy URL:');
