import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Servicevoorwaarden',
    privacyPolicy: 'Privacybeleid',
  },
} satisfies Dictionary;
