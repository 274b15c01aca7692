import type { Dictionary } from '../../dictionary';

export default {
  editHorseDialog: {
    toasts: {
      imageUploaded: 'Pferdebild erfolgreich hochgeladen!',
      imageUploadError: 'Das Pferdebild konnte nicht hochgeladen werden. Bitte versuche es erneut.',
      imageProcessFailed: 'Das Bild konnte nicht verarbeitet werden. Bitte versuche es erneut.',
      imageDeleted: 'Pferdebild erfolgreich gelöscht!',
      imageDeleteFailed: 'Das Pferdebild konnte nicht gelöscht werden. Bitte versuche es erneut.',
      imageLoadFailed: 'Das Bild konnte nicht geladen werden. Bitte versuche es erneut.',
      updated: 'Pferd erfolgreich aktualisiert',
      createdWithImage: 'Pferd mit Bild angelegt!',
      imageUploadFailed:
        'Pferd angelegt, aber das Bild konnte nicht hochgeladen werden. Du kannst es später hinzufügen.',
      added: 'Pferd erfolgreich hinzugefügt',
      createFailed: 'Das Pferd konnte nicht angelegt werden. Bitte versuche es erneut.',
      failed: 'Das Pferd konnte nicht gespeichert werden. Bitte versuche es erneut.',
    },
    triggerButton: 'Pferd hinzufügen',
    title: 'Pferd bearbeiten',
    addTitle: 'Pferd hinzufügen',
    description: 'Ändere die Angaben zu deinem Pferd und speichere sie.',
    addDescription: 'Gib die Angaben zu deinem neuen Pferd ein. Nur Name und Geschlecht sind Pflicht.',
    image: 'Bild',
    nameLabel: 'Name',
    dateOfBirthLabel: 'Geburtsdatum',
    ownerLabel: 'Besitzer',
    genderLabel: 'Geschlecht',
    colorLabel: 'Farbe',
    breedLabel: 'Rasse',
    deseaseLabel: 'Krankheiten',
    descriptionLabel: 'Beschreibung',
    notAvailable: 'k. A.',
    owner: {
      me: 'Ich',
      other: 'Andere Person',
      placeholder: 'Namen des Besitzers eingeben',
    },
    placeholders: {
      description: 'Temperament, Gewohnheiten, Ausbildung – alles, was man über dein Pferd wissen sollte',
    },
    horseOfTheWeek: {
      label: 'Pferd der Woche',
      yes: 'Ja, es darf ausgewählt werden',
      no: 'Nein',
      infoButton: 'Was bedeutet das?',
      infoTitle: 'Was es bedeutet, wenn dein Pferd ausgewählt wird',
      selection:
        'Jede Woche wird ein Pferd unter denen ausgewählt, deren Besitzer zugestimmt haben. Dafür braucht ein Pferd ein Foto, ein Geburtsdatum, eine Farbe und eine Rasse.',
      week: 'Das ausgewählte Pferd wird eine Woche lang, von Montag bis Sonntag, auf der Startseite der Anwendung gezeigt.',
      public: 'Foto, Name, Rasse, Farbe, Alter und Geschlecht werden öffentlich.',
      social: 'Es kann auch auf unserer Website und in sozialen Medien vorgestellt werden.',
      private:
        'Analysen, Gesundheit, Tagebuch, Dokumente und die Angaben zum Besitzer werden nie öffentlich.',
      change: 'Du kannst diese Wahl jederzeit ändern, indem du das Pferd bearbeitest.',
    },
    limitReached: 'Höchstens {max} Zeichen.',
    errors: {
      nameRequired: 'Name ist erforderlich',
      genderRequired: 'Geschlecht ist erforderlich',
      uelnInvalid:
        'Die UELN muss aus 15 Buchstaben oder Ziffern bestehen und mit dem 3-stelligen Ländercode beginnen',
      microchipInvalid: 'Der Mikrochip muss genau 15 Ziffern (0-9) enthalten',
      imageEditing: 'Bestätige die Bildbearbeitung oder entferne das Bild vor dem Speichern',
    },
  },
} satisfies Dictionary;
