import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: "Conditions d'utilisation",
    privacyPolicy: 'Politique de confidentialité',
  },
} satisfies Dictionary;
