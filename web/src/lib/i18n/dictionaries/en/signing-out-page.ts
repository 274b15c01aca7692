// The signing-out page stays in English in every language.

import type { Dictionary } from '../../dictionary';

export default {
  signingOutPage: {
    title: 'Signing Out',
    description: 'You are being signed out of your account...',
    returnToLogin: 'Return to Login',
  },
} satisfies Dictionary;
