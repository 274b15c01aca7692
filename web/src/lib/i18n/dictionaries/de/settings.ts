import type { Dictionary } from '../../dictionary';

export default {
  settings: {
    termsOfService: 'Nutzungsbedingungen',
    privacyPolicy: 'Datenschutzerklärung',
  },
} satisfies Dictionary;
