import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Udostępnione przez {name}',
    sharedWithYouHint:
      'Analizy udostępnione ci przez innych przez link: tylko do odczytu, dopóki link nie wygaśnie lub nie zostanie cofnięty.',
    sharedWithYou: 'Udostępnione tobie',
    keepPreviousOwnerAccess:
      'Zachowaj dostęp dla poprzedniego opiekuna (podgląd i analiza). Możesz go później odebrać.',
    share: 'Udostępnij',
    shareAnalysis: 'Udostępnij analizę',
    scope:
      'Każdy, kto ma link, może oglądać tę analizę przez 30 dni. Reszta danych konia pozostaje prywatna.',
    createLink: 'Udostępnij link',
    analysisTitle: 'Udostępniona analiza',
    invitation: 'Zobacz analizę tego konia w Pelmora.',
    copied: 'Link skopiowany',
    failed: 'Nie udało się udostępnić. Spróbuj ponownie.',
    copyLink: 'Kopiuj link',
    revoke: 'Unieważnij link',
    revoked: 'Link unieważniony',
    newLink: 'Nowy link',
    expires: 'Wygasa {date}',
    activeLinks: 'Aktywne linki',
    noLinks: 'Brak aktywnych linków.',
    peopleWithAccess: 'Osoby z dostępem',
    notOpenedYet: 'Nikt jeszcze nie otworzył linku.',
    onlyYou: 'Tylko Ty widzisz tę analizę.',
    viaLink: 'Otworzył(a) link · {date}',
    viaHorse: 'Koń udostępniony',
    anonymousViews: 'Otwarto {count} razy bez konta',
    peopleNote: 'Widzą ją, ponieważ koń jest im udostępniony.',
    manageOnHorse: 'Zarządzaj na stronie konia',
  },
} satisfies Dictionary;
