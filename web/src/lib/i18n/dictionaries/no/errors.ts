import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Hestedata er ikke lastet inn',
    videoEditorLoadFailed: 'Kunne ikke laste inn videoredigereren',
    videoSaveFailed: 'Kunne ikke lagre den behandlede videoen',
    generic: 'Det oppstod en feil',
    saveFailed: 'Kunne ikke lagre oppføringen',
  },
} satisfies Dictionary;
