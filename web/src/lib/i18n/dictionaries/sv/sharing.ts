import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Delat av {name}',
    sharedWithYouHint:
      'Analyser som andra har delat med dig via länk: skrivskyddade tills länken går ut eller återkallas.',
    sharedWithYou: 'Delat med dig',
    keepPreviousOwnerAccess:
      'Behåll åtkomsten för den tidigare förvaltaren (visa och analysera). Du kan återkalla den senare.',
    share: 'Dela',
    shareAnalysis: 'Dela analys',
    scope: 'Alla med länken kan se den här analysen i 30 dagar. Resten av hästen förblir privat.',
    createLink: 'Dela länk',
    analysisTitle: 'Delad analys',
    invitation: 'Se den här hästens analys på Pelmora.',
    copied: 'Länken kopierad',
    failed: 'Det gick inte att dela. Försök igen.',
    copyLink: 'Kopiera länk',
    revoke: 'Återkalla länk',
    revoked: 'Länken återkallad',
    newLink: 'Ny länk',
    expires: 'Upphör {date}',
    activeLinks: 'Aktiva länkar',
    noLinks: 'Inga aktiva länkar.',
    peopleWithAccess: 'Personer med åtkomst',
    notOpenedYet: 'Ingen har öppnat länken ännu.',
    onlyYou: 'Bara du kan se den här analysen.',
    viaLink: 'Öppnade länken · {date}',
    viaHorse: 'Hästen delad',
    anonymousViews: 'Öppnad {count} gånger utan konto',
    peopleNote: 'De ser den eftersom hästen är delad med dem.',
    manageOnHorse: 'Hantera på hästens sida',
  },
} satisfies Dictionary;
