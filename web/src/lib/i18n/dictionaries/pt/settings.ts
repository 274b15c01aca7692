import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Termos de Serviço',
    privacyPolicy: 'Política de Privacidade',
  },
} satisfies Dictionary;
