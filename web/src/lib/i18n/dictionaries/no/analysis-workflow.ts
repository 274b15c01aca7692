import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Klargjør videoen for sending...',
    completed: 'Analysen er fullført!',
    processingResults: 'Analysen er fullført! Resultatene behandles...',
    queued: 'Analysen din starter snart...',
  },
  analysis: {
    progressMessage0: 'Sender videoen...',
    progressMessage1: 'Sender videoen...',
    progressMessage2: 'Analyserer videoen...',
    analysisFailedDesc: 'Vi kunne ikke fullføre analysen av denne videoen.',
    analysisFailedToast: 'Analysen mislyktes ❌',
    analysisComplete: 'Analysen er fullført',
    completedWithWarnings: 'fullført med advarsler',
    completedSuccessfully: 'fullført',
    analysisCompleted: 'Analysen er fullført!',
    analysisCompletedDesc: 'Analysen din er {status}.',
    sendingNow: 'Sender…',
  },
  analysisWizard: {
    queuedSendNow: 'Prøv å sende nå',
  },
  analyses: {
    queuedTitle: 'Venter på å bli sendt',
    queuedHint: 'Lagret på denne telefonen, sendes automatisk når forbindelsen er god',
  },
  analysisBusy: {
    deleteVideo: 'Slett videoen',
    confirmDeleteTitle: 'Slette den usendte videoen?',
    confirmDeleteDesc:
      'Den lagrede videoen slettes, og denne analysen blir ikke laget. Dette kan ikke angres.',
    deleted: 'Videoen er slettet',
    runningTitle: 'En analyse pågår allerede',
    runningDesc: 'Du kan starte en ny så snart denne er ferdig.',
    runningAlertTitle: 'Analyse pågår',
    runningAlertDesc: 'Du får et varsel når den er klar.',
    openAnalysis: 'Åpne analysen',
    unsentTitle: 'En video venter på å bli sendt',
    unsentDesc: 'Send eller slett den lagrede videoen før du starter en ny analyse.',
    unsentAlertDesc: 'Den er lagret på denne telefonen og sendes automatisk når forbindelsen er god.',
    unsentElsewhereDesc:
      'Opplastingen startet, men ble ikke fullført, og videoen er ikke på denne telefonen. Slett den for å starte en ny analyse.',
  },
  deleteAnalysisDialog: {
    cancel: 'Avbryt',
    delete: 'Slett',
    deleting: 'Sletter...',
    error: 'Kunne ikke slette analysen. Prøv igjen.',
  },
  keptVideos: {
    listTitle: 'Tatt vare på til senere',
    listHint: 'Kontrollert på denne telefonen, ikke sendt ennå. Åpne en for å analysere den.',
    notSent: 'Ikke sendt',
  },
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Vi kunne ikke motta videoen. Prøv å sende den på nytt.',
      E_VIDEO_UNREADABLE: 'Denne videoen kunne ikke leses. Prøv en annen video.',
      E_BACKGROUND_LOW_CONTRAST:
        'Hesten glir inn i bakgrunnen i en del av videoen, så bena dens kan ikke følges pålitelig. Film på nytt foran en bakgrunn som skiller seg fra hesten.',
      E_VIDEO_TOO_DARK:
        'Videoen er for mørk til å følge hestens ben. Film på nytt i dagslys eller på et godt opplyst sted, så hesten og bena dens trer tydelig frem.',
      E_PASS_LEGS_UNCLEAR:
        'Vi kunne ikke skille hestens venstre og høyre ben fra hverandre i denne videoen, så resultatene ville ikke vært pålitelige. Film på nytt med hovedlyskilden bak deg eller ved siden av deg, ikke bak hesten, så siden som vender mot kameraet er godt opplyst.',
      E_VIDEO_NO_STREAM: 'Denne filen inneholder ingen video. Velg en annen.',
      E_VIDEO_FPS_LOW: 'Bildefrekvensen i videoen er for lav. Film med 30 fps eller mer.',
      E_VIDEO_TOO_SHORT: 'Videoen er for kort. Film minst 5 sekunder.',
      E_VIDEO_TOO_LONG: 'Videoen er for lang. Kort den ned til 45 sekunder eller mindre.',
      E_VIDEO_RES_LOW: 'Oppløsningen i videoen er for lav. Film i HD (720p) eller høyere.',
      E_VIDEO_CONVERT: 'Vi kunne ikke behandle denne videoen. Prøv en annen.',
      E_FRAMING_TOO_CLOSE:
        'Hesten er for nær kameraet. Film med hesten lenger unna så hele kroppen er synlig.',
      E_FRAMING_TOO_FAR:
        'Hesten er for langt fra kameraet. Film med hesten nærmere så detaljer på kroppen er synlige.',
      E_PASS_VIDEO_SHORT: 'Videoen er for kort for analysen. Film en lengre video.',
      E_PASS_INSUFFICIENT: 'Kunne ikke oppdage nok kroppsdeler. Sørg for at hesten er godt synlig.',
      E_PASS_NO_HORSE: 'Ingen hest ble oppdaget i videoen. Sørg for at hesten er synlig.',
      E_PASS_NO_DIRECTION: 'Kunne ikke fastslå hestens retning. Sørg for at hesten går tvers over bildet.',
      E_PASS_DIRECTION_UNCLEAR: 'Kunne ikke fastslå hestens gangretning tydelig.',
      E_PASS_SINGLE:
        'Bare én passering ble oppdaget. Hesten må komme inn fra den ene siden, krysse og gå ut på den andre, så komme inn igjen fra den siden, krysse tilbake og gå ut, slik at begge sider av hesten blir filmet.',
      E_PASS_HORSE_STOPPED:
        'Det ser ut som hesten stopper under en passering. Den må fortsette å bevege seg uten å stoppe til den har forlatt bildet.',
      E_PASS_SPEED_MISMATCH:
        'Det ser ut som hesten beveger seg i en annen gangart eller fart i de to passeringene (for eksempel i skritt den ene veien og i trav tilbake). Den må holde samme gangart og fart i begge passeringene.',
      E_PASS_LUNGING:
        'Det ser ut som hesten beveger seg i en sirkel (for eksempel i longe): den passerer én gang nær kameraet og én gang langt fra det. Film to rette passeringer foran kameraet, på samme avstand, én i hver retning.',
      E_CONFIG_NOT_FOUND: 'Noe gikk galt hos oss. Prøv igjen eller kontakt kundestøtte.',
      E_CONFIG_LOAD: 'Noe gikk galt hos oss. Prøv igjen eller kontakt kundestøtte.',
      E_CONFIG_FIX: 'Noe gikk galt hos oss. Prøv igjen eller kontakt kundestøtte.',
      E_DLC_PROCESSING: 'Vi kunne ikke analysere denne videoen. Prøv igjen.',
      E_NO_CSV: 'Vi kunne ikke fullføre analysen. Prøv igjen.',
      E_ANALYSIS_DATA: 'Vi kunne ikke fullføre analysen. Prøv igjen.',
      E_UPLOAD: 'Kunne ikke lagre analyseresultatene. Prøv igjen.',
      E_UPLOAD_EMPTY: 'Ingen analyseresultater ble lagret. Prøv igjen.',
      E_GPU_UNAVAILABLE: 'Vi hadde et midlertidig problem. Prøv igjen.',
      E_UPLOAD_RESULTS: 'Feil ved lagring av analyseresultatene. Prøv igjen.',
      E_UNEXPECTED: 'Det oppstod en uventet feil. Prøv igjen eller kontakt kundestøtte.',
    },
  },
  common: {
    cancel: 'Avbryt',
  },
} satisfies Dictionary;
