// The e-mail verification page stays in English in every language.

import type { Dictionary } from '../../dictionary';

export default {
  emailVerificationPage: {
    verifying: 'Verifying Email',
    pleaseWait: 'Please wait while we verify your email address...',
    verified: 'Email Verified',
    verifiedDescription: 'Your email has been verified successfully! You can now log in.',
    goToLogin: 'Go to Login',
    failed: 'Email Verification Failed',
    backToLogin: 'Back to Login',
  },
} satisfies Dictionary;
