import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Wymagana aktualizacja',
    description: 'Ta wersja Pelmora nie jest już obsługiwana. Zaktualizuj, aby kontynuować.',
    currentVersion: 'Bieżąca wersja',
    requiredVersion: 'Wymagana wersja',
    installUpdate: 'Zainstaluj aktualizację',
    installing: 'Instalowanie...',
    manualDesktop: 'Jeśli aktualizacja się nie zainstaluje, pobierz najnowszą wersję ze strony {domain}.',
  },
} satisfies Dictionary;
