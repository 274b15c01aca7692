import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tips {current} av {total}',
    bntPrev: 'Föregående',
    bntNext: 'Nästa',
    bntStart: 'Kom igång',
    bntRestart: 'Starta om guiden',
    title: 'Kom igång med Pelmora',
    stepProgress: 'Steg {current} av {total}',
    welcome: {
      title: 'Välkommen till Pelmora!',
      description:
        'Pelmora tar hand om dina hästar: rörelseanalys från en video, en hälsodagbok och en AI-assistent som känner dina hästar. Den här korta rundturen visar dig runt.',
    },
    horses: {
      title: 'Hantera dina hästar',
      description: 'Lägg till varje häst med foto, ras och uppgifter. Allt du registrerar sparas per häst.',
    },
    createAnalysis: {
      title: 'Skapa en rörelseanalys',
      description:
        'Filma din häst i skritt eller trav och ladda upp videon. Pelmora mäter rörelsen och letar efter oregelbundenheter.',
    },
    results: {
      title: 'Utforska dina resultat',
      description:
        'Se symmetrin för varje ben, de viktigaste värdena och den markerade videon, med en förklaring av vad de betyder.',
    },
    compare: {
      title: 'Jämför över tid',
      description:
        'Lägg analyser sida vid sida för att se hur din häst utvecklas efter behandling, träning eller vila.',
    },
    diary: {
      title: 'Dagbok & påminnelser',
      description:
        'Registrera veterinärbesök, hovslagartider, utfodring och kostnader och få påminnelser om det som ska göras.',
    },
    files: {
      title: 'Filer som AI läser',
      description:
        'Spara veterinärrapporter, röntgenbilder och fakturor. Pelmora AI läser varje fil, ger den ett tydligt namn och noterar dess datum.',
    },
    aiChat: {
      title: 'Chatta med Pelmora AI',
      description: 'Ställ frågor om din häst. Assistenten känner till dess analyser, dagbok och filer.',
    },
    sharing: {
      title: 'Dela & samarbeta',
      description:
        'Dela en häst med din veterinär, tränare eller hovslagare och välj vad var och en får se eller redigera.',
    },
    notifications: {
      title: 'Håll dig uppdaterad',
      description:
        'Få en avisering när en analys är klar, en påminnelse förfaller eller någon delar en häst med dig.',
    },
    ready: {
      title: 'Du är redo att använda Pelmora!',
      description:
        'Börja med att lägga till en häst eller spela in en första video. Du kan starta om rundturen från startsidan när du vill.',
    },
  },
} satisfies Dictionary;
