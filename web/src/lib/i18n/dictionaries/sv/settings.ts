import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Användarvillkor',
    privacyPolicy: 'Integritetspolicy',
  },
} satisfies Dictionary;
