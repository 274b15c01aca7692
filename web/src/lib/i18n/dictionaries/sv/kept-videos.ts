import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Sparade till senare',
    listHint: 'Kontrollerade på den här telefonen, inte skickade än. Öppna en för att analysera den.',
    notSent: 'Inte skickad',
    pageTitle: 'Video sparad till senare',
    pageDescription: '{name} · kontrollerad {date}',
    notFound: 'Den här videon finns inte längre på den här telefonen.',
    notCounted: 'Den här videon har inte skickats än och räknas inte som en analys förrän du analyserar den.',
    keepForLater: 'Spara till senare',
    delete: 'Radera',
    confirmDeleteTitle: 'Radera den här videon?',
    confirmDeleteDesc: 'Videon som sparats på den här telefonen raderas. Det går inte att ångra.',
    deleted: 'Videon raderad.',
    keptToast:
      'Videon är sparad på den här telefonen. Du hittar den under Analyser när du vill analysera den.',
  },
} satisfies Dictionary;
