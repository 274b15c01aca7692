import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Términos del servicio',
    privacyPolicy: 'Política de privacidad',
  },
} satisfies Dictionary;
