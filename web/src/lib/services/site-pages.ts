// Pages of the maker's web site that the interface opens in the system browser.

import {
  BLOG_URL,
  COMPANY_SITE_URL,
  CONTACT_URL,
  FAQ_URL,
  PRIVACY_POLICY_URL,
  TERMS_OF_SERVICE_URL,
  WEBSITE_URL,
} from '$lib/config';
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

export const openWebsite = (): Promise<void> => openInBrowser(WEBSITE_URL, 'Failed to open website URL:');

export const openBlog = (): Promise<void> => openInBrowser(BLOG_URL, 'Failed to open blog URL:');

export const openCompanySite = (): Promise<void> =>
  openInBrowser(COMPANY_SITE_URL, 'Failed to open company URL:');
