import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Partilhado por {name}',
    sharedWithYouHint:
      'Análises que outras pessoas partilharam consigo por ligação: só de leitura, até a ligação expirar ou ser revogada.',
    sharedWithYou: 'Partilhado consigo',
    keepPreviousOwnerAccess:
      'Manter o acesso do gestor anterior (ver e analisar). Pode revogá-lo mais tarde.',
    share: 'Partilhar',
    shareAnalysis: 'Partilhar análise',
    scope:
      'Qualquer pessoa com a ligação pode ver esta análise durante 30 dias. O resto do cavalo continua privado.',
    createLink: 'Partilhar ligação',
    analysisTitle: 'Análise partilhada',
    invitation: 'Veja a análise deste cavalo no Pelmora.',
    copied: 'Ligação copiada',
    failed: 'Não foi possível partilhar. Tente novamente.',
    copyLink: 'Copiar ligação',
    revoke: 'Revogar ligação',
    revoked: 'Ligação revogada',
    newLink: 'Nova ligação',
    expires: 'Expira a {date}',
    activeLinks: 'Ligações ativas',
    noLinks: 'Nenhuma ligação ativa.',
    peopleWithAccess: 'Pessoas com acesso',
    notOpenedYet: 'Ainda ninguém abriu a ligação.',
    onlyYou: 'Só você pode ver esta análise.',
    viaLink: 'Abriu a ligação · {date}',
    viaHorse: 'Cavalo partilhado',
    anonymousViews: 'Aberta {count} vezes sem conta',
    peopleNote: 'Veem-na porque o cavalo está partilhado com eles.',
    manageOnHorse: 'Gerir na página do cavalo',
  },
} satisfies Dictionary;
