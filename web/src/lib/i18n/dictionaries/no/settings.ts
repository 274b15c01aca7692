import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Vilkår for bruk',
    privacyPolicy: 'Personvernerklæring',
  },
} satisfies Dictionary;
