import type { Dictionary } from '../../dictionary';

export default {
  sync: {
    failedTitle: 'Noch nicht gesendet.',
    discardedForbidden:
      'Eine Änderung wurde nicht gespeichert, weil dieses Konto sie nicht vornehmen darf (das Pferd gehört vielleicht zu einem anderen Konto oder nicht mehr dir).',
    discardedGone:
      'Eine Änderung wurde nicht gespeichert, weil das Pferd oder der Eintrag nicht mehr existiert.',
    discardedInvalid: 'Eine Änderung konnte nicht gespeichert werden. Bitte nimm sie noch einmal vor.',
    serverUnavailable:
      'Pelmora ist gerade nicht erreichbar. Alles ist auf diesem Gerät gespeichert: Wir versuchen es gleich noch einmal.',
    genericError:
      'Etwas hat nicht geklappt. Alles ist auf diesem Gerät gespeichert: Wir versuchen es gleich noch einmal.',
    dismiss: 'Schließen',
  },
} satisfies Dictionary;
