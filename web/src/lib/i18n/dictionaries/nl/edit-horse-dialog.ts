import type { Dictionary } from '../../dictionary';

export default {
  editHorseDialog: {
    toasts: {
      imageUploaded: 'Paardenfoto geüpload!',
      imageUploadError: 'Uploaden van de paardenfoto is mislukt. Probeer het opnieuw.',
      imageProcessFailed: 'Verwerken van de afbeelding is mislukt. Probeer het opnieuw.',
      imageDeleted: 'Paardenfoto verwijderd!',
      imageDeleteFailed: 'Verwijderen van de paardenfoto is mislukt. Probeer het opnieuw.',
      imageLoadFailed: 'De afbeelding kon niet worden geladen. Probeer het opnieuw.',
      updated: 'Paard bijgewerkt',
      createdWithImage: 'Paard aangemaakt met afbeelding!',
      imageUploadFailed:
        'Paard aangemaakt, maar de afbeelding kon niet worden geüpload. Je kunt haar later toevoegen.',
      added: 'Paard toegevoegd',
      createFailed: 'Het paard kon niet worden aangemaakt. Probeer het opnieuw.',
      failed: 'Het paard kon niet worden opgeslagen. Probeer het opnieuw.',
    },
    triggerButton: 'Paard toevoegen',
    title: 'Paard bewerken',
    addTitle: 'Paard toevoegen',
    description: 'Wijzig de gegevens van je paard en sla ze op.',
    addDescription: 'Vul de gegevens van je nieuwe paard in. Alleen naam en geslacht zijn verplicht.',
    image: 'Afbeelding',
    nameLabel: 'Naam',
    dateOfBirthLabel: 'Geboortedatum',
    ownerLabel: 'Eigenaar',
    genderLabel: 'Geslacht',
    colorLabel: 'Kleur',
    breedLabel: 'Ras',
    deseaseLabel: 'Aandoeningen',
    descriptionLabel: 'Beschrijving',
    notAvailable: 'n.v.t.',
    owner: {
      me: 'Ik',
      other: 'Iemand anders',
      placeholder: 'Naam van de eigenaar invullen',
    },
    placeholders: {
      description: 'Karakter, gewoonten, training: alles wat de moeite waard is om over je paard te weten',
    },
    horseOfTheWeek: {
      label: 'Paard van de week',
      yes: 'Ja, het mag gekozen worden',
      no: 'Nee',
      infoButton: 'Wat betekent dit?',
      infoTitle: 'Wat het betekent als je paard gekozen wordt',
      selection:
        'Elke week wordt één paard gekozen uit de paarden waarvan de eigenaar ja heeft gezegd. Daarvoor heeft een paard een foto, een geboortedatum, een kleur en een ras nodig.',
      week: 'Het gekozen paard wordt een week lang, van maandag tot zondag, getoond op de startpagina van de applicatie.',
      public: 'De foto, naam, ras, kleur, leeftijd en het geslacht worden openbaar.',
      social: 'Het kan ook op onze website en sociale media verschijnen.',
      private:
        'Analyses, gezondheid, dagboek, documenten en de gegevens van de eigenaar worden nooit openbaar.',
      change: 'Je kunt deze keuze altijd wijzigen door het paard te bewerken.',
    },
    limitReached: 'Maximaal {max} tekens.',
    errors: {
      nameRequired: 'Naam is verplicht',
      genderRequired: 'Geslacht is verplicht',
      uelnInvalid: 'De UELN moet uit 15 letters of cijfers bestaan en beginnen met de landcode van 3 cijfers',
      microchipInvalid: 'De microchip moet precies 15 cijfers (0-9) bevatten',
      imageEditing: 'Bevestig de bewerking van de afbeelding of verwijder haar voordat je opslaat',
    },
  },
} satisfies Dictionary;
