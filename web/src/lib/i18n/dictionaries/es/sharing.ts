import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Compartido por {name}',
    sharedWithYouHint:
      'Análisis que otras personas compartieron contigo por enlace: solo lectura, hasta que el enlace caduque o se revoque.',
    sharedWithYou: 'Compartido contigo',
    keepPreviousOwnerAccess:
      'Mantener el acceso del gestor anterior (ver y analizar). Podrás retirarlo más tarde.',
    share: 'Compartir',
    shareAnalysis: 'Compartir análisis',
    scope:
      'Cualquiera con el enlace puede ver este análisis durante 30 días. El resto del caballo sigue siendo privado.',
    createLink: 'Compartir enlace',
    analysisTitle: 'Análisis compartido',
    invitation: 'Mira el análisis de este caballo en Pelmora.',
    copied: 'Enlace copiado',
    failed: 'No se pudo compartir. Inténtalo de nuevo.',
    copyLink: 'Copiar enlace',
    revoke: 'Revocar enlace',
    revoked: 'Enlace revocado',
    newLink: 'Nuevo enlace',
    expires: 'Caduca el {date}',
    activeLinks: 'Enlaces activos',
    noLinks: 'No hay enlaces activos.',
    peopleWithAccess: 'Personas con acceso',
    notOpenedYet: 'Nadie ha abierto el enlace todavía.',
    onlyYou: 'Solo tú puedes ver este análisis.',
    viaLink: 'Abrió el enlace · {date}',
    viaHorse: 'Caballo compartido',
    anonymousViews: 'Abierto {count} veces sin cuenta',
    peopleNote: 'Lo ven porque el caballo está compartido con ellos.',
    manageOnHorse: 'Gestionar en la página del caballo',
  },
} satisfies Dictionary;
