import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Gør videoen klar til afsendelse...',
    completed: 'Analysen er gennemført!',
    processingResults: 'Analysen er gennemført! Resultaterne behandles...',
    queued: 'Din analyse starter snart...',
  },
  analysis: {
    progressMessage0: 'Sender videoen...',
    progressMessage1: 'Sender videoen...',
    progressMessage2: 'Analyserer videoen...',
    analysisFailedDesc: 'Vi kunne ikke gennemføre analysen af denne video.',
    analysisFailedToast: 'Analysen mislykkedes ❌',
    analysisComplete: 'Analysen er færdig',
    completedWithWarnings: 'gennemført med advarsler',
    completedSuccessfully: 'gennemført',
    analysisCompleted: 'Analysen er færdig!',
    analysisCompletedDesc: 'Din analyse er blevet {status}.',
    sendingNow: 'Sender…',
  },
  analysisWizard: {
    queuedSendNow: 'Prøv at sende nu',
  },
  analyses: {
    queuedTitle: 'Venter på at blive sendt',
    queuedHint: 'Gemt på denne telefon, sendes automatisk når forbindelsen er god',
  },
  analysisBusy: {
    deleteVideo: 'Slet videoen',
    confirmDeleteTitle: 'Slette den ikke-sendte video?',
    confirmDeleteDesc: 'Den gemte video slettes, og denne analyse bliver ikke lavet. Det kan ikke fortrydes.',
    deleted: 'Videoen er slettet',
    runningTitle: 'En analyse er allerede i gang',
    runningDesc: 'Du kan starte en ny, så snart denne er færdig.',
    runningAlertTitle: 'Analyse i gang',
    runningAlertDesc: 'Du får en notifikation, når den er klar.',
    openAnalysis: 'Åbn analysen',
    unsentTitle: 'En video venter på at blive sendt',
    unsentDesc: 'Send eller slet den gemte video, før du starter en ny analyse.',
    unsentAlertDesc: 'Den er gemt på denne telefon og sendes automatisk, når forbindelsen er god.',
    unsentElsewhereDesc:
      'Uploaden startede, men blev ikke færdig, og videoen er ikke på denne telefon. Slet den for at starte en ny analyse.',
  },
  deleteAnalysisDialog: {
    cancel: 'Annuller',
    delete: 'Slet',
    deleting: 'Sletter...',
    error: 'Analysen kunne ikke slettes. Prøv igen.',
  },
  keptVideos: {
    listTitle: 'Gemt til senere',
    listHint: 'Tjekket på denne telefon, ikke sendt endnu. Åbn en for at analysere den.',
    notSent: 'Ikke sendt',
  },
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Vi kunne ikke modtage videoen. Prøv at sende den igen.',
      E_VIDEO_UNREADABLE: 'Denne video kunne ikke læses. Prøv en anden video.',
      E_BACKGROUND_LOW_CONTRAST:
        'Hesten går i ét med baggrunden i en del af videoen, så dens ben ikke kan følges pålideligt. Optag igen foran en baggrund, der står i kontrast til hesten.',
      E_VIDEO_TOO_DARK:
        'Videoen er for mørk til at følge hestens ben. Optag igen i dagslys eller et godt oplyst sted, så hesten og dens ben står tydeligt frem.',
      E_PASS_LEGS_UNCLEAR:
        'Vi kunne ikke skelne hestens venstre og højre ben i denne video, så resultaterne ville ikke være pålidelige. Optag igen med den vigtigste lyskilde bag dig eller ved din side, ikke bag hesten, så siden mod kameraet er godt oplyst.',
      E_VIDEO_NO_STREAM: 'Denne fil indeholder ikke en video. Vælg en anden.',
      E_VIDEO_FPS_LOW: 'Videoens billedfrekvens er for lav. Optag med 30 fps eller mere.',
      E_VIDEO_TOO_SHORT: 'Videoen er for kort. Optag mindst 5 sekunder.',
      E_VIDEO_TOO_LONG: 'Videoen er for lang. Klip den ned til 45 sekunder eller mindre.',
      E_VIDEO_RES_LOW: 'Videoens opløsning er for lav. Optag i HD (720p) eller højere.',
      E_VIDEO_CONVERT: 'Vi kunne ikke behandle denne video. Prøv en anden.',
      E_FRAMING_TOO_CLOSE:
        'Hesten er for tæt på kameraet. Optag med hesten længere væk, så hele kroppen er synlig.',
      E_FRAMING_TOO_FAR:
        'Hesten er for langt fra kameraet. Optag med hesten tættere på, så kroppens detaljer er synlige.',
      E_PASS_VIDEO_SHORT: 'Videoen er for kort til analysen. Optag en længere video.',
      E_PASS_INSUFFICIENT: 'Der kunne ikke findes nok kropsdele. Sørg for, at hesten er tydeligt synlig.',
      E_PASS_NO_HORSE: 'Der blev ikke fundet nogen hest i videoen. Sørg for, at hesten er synlig.',
      E_PASS_NO_DIRECTION:
        'Hestens retning kunne ikke bestemmes. Sørg for, at hesten går tværs over billedet.',
      E_PASS_DIRECTION_UNCLEAR: 'Hestens gangretning kunne ikke bestemmes tydeligt.',
      E_PASS_SINGLE:
        'Der blev kun fundet én passage. Hesten skal komme ind fra den ene side, krydse og gå ud i den anden, derefter komme ind igen fra den side, krydse tilbage og gå ud, så begge sider af hesten bliver filmet.',
      E_PASS_HORSE_STOPPED:
        'Det ser ud til, at hesten stopper under en passage. Den skal blive ved med at bevæge sig uden at stoppe, indtil den har forladt billedet.',
      E_PASS_SPEED_MISMATCH:
        'Det ser ud til, at hesten bevæger sig i en anden gangart eller hastighed i de to passager (for eksempel i skridt den ene vej og i trav tilbage). Den skal holde samme gangart og hastighed i begge passager.',
      E_PASS_LUNGING:
        'Det ser ud til, at hesten bevæger sig på en cirkel (for eksempel i longe): den passerer én gang tæt på kameraet og én gang langt fra det. Optag to lige passager foran kameraet, i samme afstand, én i hver retning.',
      E_CONFIG_NOT_FOUND: 'Noget gik galt hos os. Prøv igen, eller kontakt support.',
      E_CONFIG_LOAD: 'Noget gik galt hos os. Prøv igen, eller kontakt support.',
      E_CONFIG_FIX: 'Noget gik galt hos os. Prøv igen, eller kontakt support.',
      E_DLC_PROCESSING: 'Vi kunne ikke analysere denne video. Prøv igen.',
      E_NO_CSV: 'Vi kunne ikke gøre analysen færdig. Prøv igen.',
      E_ANALYSIS_DATA: 'Vi kunne ikke gøre analysen færdig. Prøv igen.',
      E_UPLOAD: 'Analyseresultaterne kunne ikke gemmes. Prøv igen.',
      E_UPLOAD_EMPTY: 'Der blev ikke gemt nogen analyseresultater. Prøv igen.',
      E_GPU_UNAVAILABLE: 'Vi havde et midlertidigt problem. Prøv igen.',
      E_UPLOAD_RESULTS: 'Fejl ved lagring af analyseresultaterne. Prøv igen.',
      E_UNEXPECTED: 'Der opstod en uventet fejl. Prøv igen, eller kontakt support.',
    },
  },
  common: {
    cancel: 'Annuller',
  },
} satisfies Dictionary;
