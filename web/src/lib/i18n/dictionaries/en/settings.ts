import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Terms of Service',
    privacyPolicy: 'Privacy Policy',
  },
} satisfies Dictionary;
