import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Dostępna aktualizacja',
    updateAvailableDesc: 'Wersja {version} jest gotowa do instalacji',
    updateNow: 'Aktualizuj teraz',
    later: 'Później',
    downloading: 'Pobieranie aktualizacji',
    downloadingDesc: 'Ukończono {percent}%',
    downloaded: 'Aktualizacja pobrana',
    installing: 'Instalowanie i ponowne uruchamianie...',
    restartToFinish:
      'Aktualizacja zainstalowana: zamknij i ponownie otwórz Pelmora, aby korzystać z nowej wersji.',
    updateFailed: 'Aktualizacja nie powiodła się',
  },
} satisfies Dictionary;
