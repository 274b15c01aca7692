import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Terms of Service',
    privacyPolicy: 'Privacy Policy',
    accountDeleted: 'Account deleted successfully',
    deleteAccountPermissionDenied: "You don't have permission to delete this account",
    accountNotFound: 'Account not found',
    deleteAccountFailed: 'Failed to delete account. Please try again.',
    title: 'Settings',
    pageDataSection: 'Data',
    pageDataClearCache: 'Clear Cache',
    pageDataClearCacheDesc: 'Remove all cached data while keeping your session',
  },
} satisfies Dictionary;
