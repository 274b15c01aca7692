import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Termini di servizio',
    privacyPolicy: 'Informativa sulla privacy',
  },
} satisfies Dictionary;
