import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'jej',
    his: 'jego',
    name: 'Imię',
    cancel: 'Anuluj',
    login: 'Zaloguj się',
    selectLanguage: 'Wybierz język',
    interfaceReady: 'Interfejs jest gotowy i działa.',
    select: 'Wybierz',
    na: 'Brak',
    save: 'Zapisz',
    saving: 'Zapisywanie...',
    delete: 'Usuń',
    deleting: 'Usuwanie...',
    previous: 'Poprzednia',
    next: 'Następna',
    search: 'Szukaj...',
    noMatches: 'Brak dopasowań',
    selectOption: 'Wybierz opcję',
    back: 'Wstecz',
    remove: 'Usuń',
    offlineMessage:
      'Jesteś offline. Niektóre funkcje nie działają, a to, co zmienisz, zostanie wysłane, gdy wrócisz do sieci.',
    noInternetMessage:
      'Jesteś połączony z siecią, ale nie ma ona dostępu do internetu. Sprawdź Wi-Fi lub dane komórkowe: to, co zmienisz, zostanie wysłane po przywróceniu połączenia.',
    serverDownMessage:
      'Pelmora jest teraz nieosiągalna. Twoje połączenie działa: problem leży po naszej stronie, a to, co zmienisz, zostanie wysłane, gdy tylko wszystko wróci do normy.',
    serverSlowMessage:
      'Pelmora odpowiada teraz powoli. Twoje połączenie działa: to, co zmienisz, zostanie wysłane najszybciej, jak to możliwe.',
    checking: 'Sprawdzanie...',
    close: 'Zamknij',
    loading: 'Ładowanie...',
    splashOffline: 'Jesteś offline. Połącz się z internetem i spróbuj ponownie.',
    splashNoInternet:
      'Twoje połączenie nie dociera do internetu. Sprawdź Wi-Fi lub dane komórkowe i spróbuj ponownie.',
    splashServerDown:
      'Serwer Pelmora nie odpowiada. Twoje połączenie działa: spróbuj ponownie za kilka minut.',
    splashServerSlow:
      'Serwer Pelmora odpowiada powoli. Twoje połączenie działa: może to potrwać nieco dłużej.',
    retry: 'Ponów',
    error: 'Błąd',
    backToHome: 'Wróć do strony głównej',
    profile: 'Profil',
    edit: 'Edytuj',
    deleteAccount: 'Usuń konto',
    email: 'E-mail',
    statusLabels: {
      active: 'Aktywne',
      inactive: 'Nieaktywne',
    },
    users: 'Użytkownicy',
    from: 'Od',
    to: 'Do',
    pickDate: 'Wybierz datę',
    add: 'Dodaj',
    update: 'Zaktualizuj',
    created: 'Utworzono',
    updated: 'Zaktualizowano',
  },
} satisfies Dictionary;
