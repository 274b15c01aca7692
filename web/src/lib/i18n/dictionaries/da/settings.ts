import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Servicevilkår',
    privacyPolicy: 'Privatlivspolitik',
  },
} satisfies Dictionary;
