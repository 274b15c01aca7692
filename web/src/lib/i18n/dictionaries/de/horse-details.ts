import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Neuer Eintrag',
    diaryNoResults: 'Keine Einträge passen zur Suche.',
    tabInfo: 'Info',
    tabDiary: 'Tagebuch',
    tabAnalyses: 'Analysen',
    tabDocuments: 'Dateien',
    loadFailed: 'Pferdedaten konnten nicht geladen werden',
    imageLoadFailed: 'Bild konnte nicht geladen werden. Bitte versuche es erneut.',
    birthdayBadge: 'Alles Gute zum Geburtstag!',
    description:
      'Alles über {name} an einem Ort: Profil, Tagebuch, Kosten, Analysen und Dateien – {possessive} ganze Geschichte.',
    chatAboutHorse: 'Frag nach {name}',
    infoTitle: 'Informationen',
    infoDescription: 'Profil und Kennzeichnung des Pferdes.',
    analysesDescription:
      'Gangartanalysen dieses Pferdes. Wähle zwei derselben Gangart, um sie zu vergleichen.',
    diaryDescription: 'Pflege-, Gesundheits- und Trainingsnotizen von {name}.',
    diarySearch: 'Tagebuch durchsuchen…',
  },
} satisfies Dictionary;
