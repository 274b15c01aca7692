import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Warunki korzystania z usługi',
    privacyPolicy: 'Polityka prywatności',
  },
} satisfies Dictionary;
