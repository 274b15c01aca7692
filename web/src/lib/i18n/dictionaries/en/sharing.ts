import type { Dictionary } from '../../dictionary';

export default {
  sharing: {
    sharedBy: 'Shared by {name}',
    sharedWithYouHint:
      'Analyses other people shared with you by link: read-only, until the link expires or is revoked.',
    sharedWithYou: 'Shared with you',
    keepPreviousOwnerAccess:
      'Keep access for the previous manager (view and analyze). You can revoke it later.',
    share: 'Share',
    shareAnalysis: 'Share analysis',
    scope: 'Anyone with the link can see this analysis for 30 days. The rest of the horse stays private.',
    createLink: 'Share link',
    analysisTitle: 'Shared analysis',
    invitation: 'See this horse’s analysis on Pelmora.',
    copied: 'Link copied',
    failed: 'Couldn’t share. Try again.',
    copyLink: 'Copy link',
    revoke: 'Revoke link',
    revoked: 'Link revoked',
    newLink: 'New link',
    expires: 'Expires {date}',
    activeLinks: 'Active links',
    noLinks: 'No active links.',
    peopleWithAccess: 'People with access',
    notOpenedYet: 'No one has opened the link yet.',
    onlyYou: 'Only you can see this analysis.',
    viaLink: 'Opened the link · {date}',
    viaHorse: 'Horse shared',
    anonymousViews: 'Opened {count} times without an account',
    peopleNote: 'They see it because the horse is shared with them.',
    manageOnHorse: 'Manage on the horse page',
  },
} satisfies Dictionary;
