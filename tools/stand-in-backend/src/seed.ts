// The one demo data set, rebuilt at start and at every control reset: three accounts (the demo
// rider, Lena who shares horses with the demo rider, and an administrator), their horses, shares
// and a pending transfer, diary entries, the horse of the week, nine analyses with their results,
// analysis links and two notifications. Dates are relative to the moment of seeding so that lists
// look current; ids are fixed so that tests and bookmarks find the same records after a reset.
import { createHash, randomBytes } from 'node:crypto';
import { seedConversation } from './assistant.js';
import { DEFAULT_SHARE_ACCESS, permissionFromAccess } from './access.js';
import { DAY_MS, dayText, isoWeekNumber, mondayOf } from './dates.js';
import type { DemoFixtures } from './fixtures.js';
import { blankAnalysis, completeAnalysis, type ResultOptions } from './results.js';
import {
  blankHorse,
  hashPassword,
  horseOfTheWeekSnapshot,
  type Analysis,
  type DiaryEntry,
  type HorseDocument,
  type Horse,
  type HorseAccess,
  type Notification,
  type Store,
  type User,
} from './store.js';

export interface SeedAccount {
  email: string;
  username: string;
  password: string;
}

export interface SeedAccounts {
  demo: SeedAccount;
  lena: SeedAccount;
  admin: SeedAccount;
}

// A GUID made from a label: the same label gives the same id at every seeding.
export function seedId(label: string): string {
  const h = createHash('sha256').update(`pelmora-seed:${label}`).digest('hex');
  const variant = (8 | (Number.parseInt(h[16]!, 16) & 3)).toString(16);
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-4${h.slice(13, 16)}-${variant}${h.slice(17, 20)}-${h.slice(20, 32)}`;
}

const USERS = ['demo', 'lena', 'admin'] as const;
const MEMBERS: readonly (readonly [string, string])[] = [
  ['Sofia', 'Lindqvist'], ['Jonas', 'Weber'], ['Chiara', 'Rossi'], ['Mathilde', 'Dubois'], ['Pieter', 'de Vries'],
  ['Ingrid', 'Hansen'], ['Tomasz', 'Nowak'], ['Beatriz', 'Costa'], ['', ''], ['Elena', 'García'],
  ['Lukas', 'Huber'], ['Freja', 'Nielsen'], ['Marco', 'Bianchi'], ['Agnieszka', 'Wiśniewska'], ['Hugo', 'Laurent'],
  ['Maja', 'Johansson'], ['Ruben', 'Janssens'], ['Lucía', 'Martín'], ['Oskar', 'Berg'], ['Giulia', 'Ferrari'],
  ['Anouk', 'Bakker'], ['Nils', 'Eriksen'], ['Clara', 'Schmidt'], ['Henrik', 'Dahl'], ['Inês', ''],
];
const HORSES = ['aurora', 'brisko', 'cometa', 'duna', 'eolo', 'testHorse'] as const;
const ANALYSES = [
  'auroraHeadAndHindReach',
  'auroraSound',
  'auroraPelvis',
  'auroraFewSteps',
  'auroraTooDark',
  'briskoTimedOut',
  'briskoLowQuality',
  'cometaNoLegAngles',
  'dunaLinked',
] as const;

export const SEED_IDS = {
  users: Object.fromEntries(USERS.map((k) => [k, seedId(`user:${k}`)])) as Record<(typeof USERS)[number], string>,
  horses: Object.fromEntries(HORSES.map((k) => [k, seedId(`horse:${k}`)])) as Record<(typeof HORSES)[number], string>,
  analyses: Object.fromEntries(ANALYSES.map((k) => [k, seedId(`analysis:${k}`)])) as Record<(typeof ANALYSES)[number], string>,
};

export function seedStore(store: Store, accounts: SeedAccounts, fixtures: DemoFixtures, now = Date.now()): void {
  const ago = (days: number, minutes = 0) => new Date(now - days * DAY_MS + minutes * 60_000).toISOString();
  const day = (days: number) => dayText(now - days * DAY_MS);

  // --- Accounts
  const user = (key: (typeof USERS)[number], account: SeedAccount, fields: Partial<User>): User => ({
    userId: SEED_IDS.users[key],
    username: account.username,
    email: account.email,
    firstName: '',
    lastName: '',
    isEmailVerified: true,
    requiresUsername: false,
    passwordHash: hashPassword(account.password),
    isActive: true,
    createdAt: ago(420),
    lastLoginAt: ago(1),
    roles: [],
    preferredCurrency: 'EUR',
    preferredLanguage: null,
    timeZone: null,
    picture: null,
    ...fields,
  });
  const demo = user('demo', accounts.demo, { firstName: 'Demo', lastName: 'Rider', picture: fixtures.picture('rider') });
  const lena = user('lena', accounts.lena, { firstName: 'Lena', lastName: 'Moretti', createdAt: ago(380), preferredCurrency: 'CHF', preferredLanguage: 'it' });
  const admin = user('admin', accounts.admin, { firstName: 'Ada', lastName: 'Keller', createdAt: ago(700), roles: ['Admin'] });
  for (const u of [demo, lena, admin]) store.users.set(u.userId, u);

  // Members of the community for the administrators' list of users: they have no password, so
  // nobody signs in as them. Some never signed in, one is inactive, and a few have no names.
  MEMBERS.forEach(([first, last], i) => {
    const username = `${(first || 'rider').toLowerCase()}${last ? `.${last.toLowerCase().replace(/[^a-z]/g, '')}` : ''}${i + 1}`;
    const member: User = {
      userId: seedId(`user:member${i + 1}`),
      username,
      email: `${username}@members.pelmora.test`,
      firstName: first,
      lastName: last,
      isEmailVerified: true,
      requiresUsername: false,
      passwordHash: '',
      isActive: i !== 7,
      createdAt: ago(10 + i * 13, i * 37),
      lastLoginAt: i % 4 === 3 ? null : ago(i % 9, i * 11),
      roles: [],
      preferredCurrency: null,
      preferredLanguage: null,
      timeZone: null,
      picture: null,
    };
    store.users.set(member.userId, member);
  });

  // --- Horses
  const horse = (key: (typeof HORSES)[number], owner: User, daysAgo: number, fields: Partial<Horse>): Horse =>
    blankHorse(owner.userId, ago(daysAgo), {
      horseId: SEED_IDS.horses[key],
      ownerName: `${owner.firstName} ${owner.lastName}`,
      horseOfTheWeekConsent: true,
      ...fields,
    });
  const aurora = horse('aurora', demo, 300, {
    name: 'Aurora',
    gender: 'mare',
    breed: 'hanoverian',
    color: 'bay',
    dateOfBirth: '2016-04-18',
    ueln: '276009160012345',
    microchip: '276098100234567',
    description: 'Dressage mare with a big trot. Loves long hacks in the woods.',
    picture: fixtures.picture('horse'),
  });
  const brisko = horse('brisko', demo, 200, {
    name: 'Brisko',
    gender: 'gelding',
    breed: 'lusitano',
    color: 'gray',
    dateOfBirth: '2013-06-02',
    ueln: '620001130098765',
    microchip: '620098100765432',
    description: 'Retired from show jumping, now in light work.',
  });
  const cometa = horse('cometa', lena, 150, {
    name: 'Cometa',
    gender: 'mare',
    breed: 'haflinger',
    color: 'chestnut',
    dateOfBirth: '2019-03-11',
    ueln: '756001190004321',
    microchip: '756098100112233',
    description: 'Young haflinger mare, started under saddle last spring.',
    horseOfTheWeekConsent: false,
  });
  const duna = horse('duna', lena, 120, { name: 'Duna', gender: 'mare', breed: 'pura raza española', color: 'gray', dateOfBirth: '2015-05-27' });
  const eolo = horse('eolo', lena, 90, { name: 'Eolo', gender: 'gelding', breed: 'italian saddle horse', color: 'dark bay', dateOfBirth: '2017-08-09' });
  const testHorse = horse('testHorse', admin, 400, { name: 'Test Horse', gender: 'gelding', breed: 'other', description: 'Administrators\' horse for recomputed analyses.', horseOfTheWeekConsent: false });
  for (const h of [aurora, brisko, cometa, duna, eolo, testHorse]) store.horses.set(h.horseId, h);

  // --- Shares and the pending transfer
  const share = (h: Horse, withUser: User, daysAgo: number, access: HorseAccess | null, permission?: 'view' | 'analyze') => {
    const shareId = seedId(`share:${h.horseId}:${withUser.userId}`);
    store.horseShares.set(shareId, {
      shareId,
      horseId: h.horseId,
      userId: withUser.userId,
      access,
      permission: permission ?? permissionFromAccess(access!),
      createdAt: ago(daysAgo),
    });
  };
  share(aurora, lena, 100, { ...DEFAULT_SHARE_ACCESS });
  share(cometa, demo, 60, { info: 'view', analyses: 'view', diary: 'edit', finance: 'none', files: 'view' });
  share(eolo, demo, 45, null, 'analyze');
  const transferId = seedId('transfer:duna');
  store.transfers.set(transferId, {
    transferId,
    horseId: duna.horseId,
    fromUserId: lena.userId,
    toUserId: demo.userId,
    toEmail: demo.email,
    token: randomBytes(32).toString('hex'),
    createdAt: ago(2),
    expiresAt: ago(-12),
  });

  // --- Diary
  const diary = (label: string, h: Horse, by: User, daysAgo: number, category: string, fields: Record<string, string>) => {
    const entry: DiaryEntry = { diaryId: seedId(`diary:${label}`), horseId: h.horseId, category, fields, createdAt: ago(daysAgo), updatedAt: ago(daysAgo), createdByUserId: by.userId };
    store.diaries.set(entry.diaryId, entry);
  };
  diary('aurora-vet', aurora, demo, 30, 'veterinary', { field1: day(30), field2: 'Dr. Keller', field3: 'Yearly check', field4: 'Teeth, heart and lungs checked; all fine.', field7: '120', field5: day(-335) });
  diary('aurora-feed', aurora, demo, 90, 'feed', { field1: 'pellets', field2: '2', field3: 'kg', field4: '2', field5: 'Stable mix', field7: '85' });
  diary('brisko-shoeing', brisko, demo, 38, 'shoeing', { field1: 'normal', field2: day(38), field3: day(-4), field4: 'Marco Bianchi', field5: '95' });
  diary('cometa-vaccination', cometa, lena, 20, 'vaccinations', { field1: 'influenza', field2: day(20), field3: day(-345), field4: 'Dr. Frei', field6: '85' });
  diary('cometa-trimming', cometa, demo, 10, 'shoeing', { field1: 'trimming', field2: day(10), field4: 'Marco Bianchi', field5: '45', field6: 'Trimmed while Lena was away.' });
  // A year of Aurora's care: the farrier every six weeks, boarding by the month, vaccinations with
  // their renewals, wormers every quarter, a drug course over a date range, prices as typed.
  const shoeings = [12, 54, 96, 138, 180, 222, 264, 306, 348];
  shoeings.forEach((days, i) =>
    diary(`aurora-shoeing-${i}`, aurora, demo, days, 'shoeing', { field1: i % 3 === 2 ? 'orthopedic' : 'normal', field2: day(days), field3: day(days - 42), field4: 'Marco Bianchi', field5: i % 3 === 2 ? '140' : '95' }));
  diary('aurora-boarding-old', aurora, demo, 365, 'boarding', { field1: 'Maneggio del Lago', field2: 'box_paddock', field5: '380', field3: day(365), field4: day(200), field6: 'hay,bedding,turnout', field7: 'Giulia Neri' });
  diary('aurora-boarding', aurora, demo, 199, 'boarding', { field1: 'Scuderia Belvedere', field2: 'full_livery', field5: '1 250,50', field3: day(199), field6: 'hay,feed,bedding,box_cleaning,turnout,indoor_arena', field7: 'Paolo Conti' });
  diary('aurora-influenza', aurora, demo, 300, 'vaccinations', { field1: 'influenza', field2: day(300), field3: day(120), field4: 'Dr. Keller', field6: '65' });
  diary('aurora-influenza-renewal', aurora, demo, 120, 'vaccinations', { field1: 'influenza', field2: day(120), field3: day(-60), field4: 'Dr. Keller', field6: '65' });
  diary('aurora-tetanus', aurora, demo, 330, 'vaccinations', { field1: 'tetanus', field2: day(330), field3: day(-35), field4: 'Dr. Keller', field6: '48' });
  [340, 250, 160, 70].forEach((days, i) =>
    diary(`aurora-wormer-${i}`, aurora, demo, days, 'vermifugo', { field1: i % 2 ? 'Equest Pramox' : 'Eqvalan Duo', field2: day(days), field3: '1', field4: 'other', field5: 'paste', field6: day(days - 90), field9: '24,90' }));
  const course = (from: number, to: number) => JSON.stringify({ start: `${day(from)}T00:00:00.000+01:00`, end: `${day(to)}T00:00:00.000+01:00` });
  diary('aurora-drug-course', aurora, demo, 45, 'drugs', { field1: 'Phenylbutazone', field2: course(45, 40), field3: '2', field4: 'g', field5: 'twice daily', field6: 'oral', field7: 'Swollen left hind', field8: 'Dr. Keller', field10: '32' });
  diary('aurora-supplement', aurora, demo, 110, 'supplements', { field1: 'Biotin plus', field2: course(110, 20), field3: '30', field4: 'g', field5: 'once daily', field6: 'Hoof quality', field8: '39,90' });
  diary('aurora-dentist', aurora, demo, 210, 'dentist', { field1: day(210), field2: 'Dr. Moretti', field3: 'routine_floating', field4: '180,50', field5: day(-155) });
  diary('aurora-osteopath', aurora, demo, 150, 'osteopath', { field1: day(150), field2: 'Anna Ferri', field3: 'Stiff back after competition', field5: '90', field6: day(-30) });
  diary('aurora-coggins', aurora, demo, 250, 'coggins', { field1: day(250), field2: 'negative', field3: 'Dr. Keller', field4: 'CG-2291-A', field5: day(-115), field6: '55' });
  diary('cometa-boarding', cometa, lena, 300, 'boarding', { field1: 'Hof Sonnenberg', field2: 'field_livery', field5: '320', field3: day(300), field6: 'hay,turnout' });
  diary('cometa-wormer', cometa, lena, 100, 'vermifugo', { field1: 'Eqvalan Duo', field2: day(100), field5: 'paste', field6: day(10), field9: '22' });
  diary('cometa-vet', cometa, lena, 60, 'veterinary', { field1: day(60), field2: 'Dr. Frei', field3: 'Cough', field4: 'Inhalation for a week.', field7: '140' });

  // --- Documents: a read vaccination certificate with a planned date, an unread X-ray, a read
  // invoice, and a test result that Lena uploaded for Cometa.
  const documentOf = (label: string, h: Horse, by: User, daysAgo: number, fileName: string, read: Partial<HorseDocument>) => {
    const { source, bytes } = fixtures.document(fileName);
    const document: HorseDocument = {
      documentId: seedId(`document:${label}`),
      horseId: h.horseId,
      displayName: fileName,
      originalFileName: fileName,
      contentType: source.contentType,
      sizeBytes: bytes.length,
      sha256: createHash('sha256').update(bytes).digest('hex'),
      category: 'other',
      documentDate: '',
      indexStatus: 'not_indexed',
      summary: '',
      keyFindings: [],
      dates: [],
      uploadedByUserId: by.userId,
      createdAt: ago(daysAgo),
      file: source,
      ...read,
    };
    store.documents.set(document.documentId, document);
  };
  documentOf('aurora-vaccination', aurora, demo, 20, 'vaccination-certificate.pdf', {
    displayName: 'Influenza booster certificate',
    category: 'vaccination',
    documentDate: day(21),
    indexStatus: 'indexed',
    summary: 'Equine influenza booster given by Dr. Keller; the next vaccination is due in six months.',
    keyFindings: ['Influenza booster given', 'Batch EQ-4471', 'Next dose in six months'],
    dates: [
      { dateId: seedId('document-date:aurora-next-vaccination'), date: day(-160), title: 'Next influenza vaccination', due: true, status: 'pending', diaryId: null },
      { dateId: seedId('document-date:aurora-vaccination'), date: day(21), title: 'Influenza booster', due: false, status: 'dismissed', diaryId: null },
    ],
  });
  documentOf('aurora-xray', aurora, demo, 8, 'xray-front-left.png', { displayName: 'xray-front-left.png' });
  documentOf('brisko-invoice', brisko, demo, 37, 'invoice.pdf', {
    displayName: 'Farrier invoice, four shoes',
    category: 'invoice',
    documentDate: day(38),
    indexStatus: 'indexed',
    summary: 'Invoice 2025-118 from the farrier for four normal shoes on Brisko.',
    keyFindings: ['Total EUR 95.00', 'Four shoes, normal'],
  });
  documentOf('cometa-coggins', cometa, lena, 15, 'coggins-test.pdf', {
    displayName: 'Coggins test, negative',
    category: 'lab_results',
    documentDate: day(16),
    indexStatus: 'indexed',
    summary: 'Coggins test of Cometa: negative.',
    keyFindings: ['Result negative'],
  });

  seedConversation(store, demo.userId, aurora.horseId, seedId('diary:aurora-vet'), (minutes) => new Date(now - minutes * 60_000).toISOString());

  // --- Horse of the week: Aurora, this week
  const monday = mondayOf(now);
  store.horsesOfTheWeek.set(dayText(monday), {
    horseId: aurora.horseId,
    snapshot: horseOfTheWeekSnapshot(aurora),
    weekStartDate: dayText(monday),
    weekEndDate: dayText(monday + 6 * DAY_MS),
    weekNumber: isoWeekNumber(monday),
    notes: 'A reader favourite this season.',
    selectedByUserId: admin.userId,
    selectedAt: new Date(monday - DAY_MS).toISOString(),
  });

  // --- Analyses
  const completed = (preset: string, fields: Partial<ResultOptions> = {}): ResultOptions => ({
    preset,
    video: { source: fixtures.processedVideo, videoType: 'processed' },
    cleanVideo: true,
    ...fields,
  });
  const analysis = (key: (typeof ANALYSES)[number], h: Horse, by: User, daysAgo: number, fields: Partial<Analysis>, result?: ResultOptions): Analysis => {
    const a = blankAnalysis(by.userId, h, ago(daysAgo), {
      analysisId: SEED_IDS.analyses[key],
      status: 'failed',
      fileName: `${h.name.toLowerCase()}-${day(daysAgo)}.mp4`,
      fps: 30,
      finishedAt: now - daysAgo * DAY_MS,
      ...fields,
    });
    if (result) completeAnalysis(a, fixtures, result, now - daysAgo * DAY_MS + 4 * 60_000);
    store.analyses.set(a.analysisId, a);
    return a;
  };
  const first = analysis('auroraHeadAndHindReach', aurora, demo, 40, { surface: 'hard', warmUp: 'warm', shoeing: 'mid' }, completed('head-and-hind-reach'));
  analysis(
    'auroraSound',
    aurora,
    demo,
    12,
    { resultVersion: 2, surface: 'soft', nerveBlock: true, note: 'Low four-point block on the right front, ten minutes before the video.' },
    completed('sound-positions'),
  );
  const pelvis = analysis(
    'auroraPelvis',
    aurora,
    demo,
    2,
    {},
    completed('pelvis-severe', {
      overrides: {
        findings: {
          jointVerdict: 'red',
          history: { head: [], pelvis: [day(33), day(61)], reachFront: [], reachHind: [], joints: [{ joint: 'Hock', metric: 'closed', side: 'left', dates: [day(33)] }] },
        },
      },
    }),
  );
  analysis('auroraFewSteps', aurora, demo, 20, { gait: 'walk' }, completed('walk-few-steps'));
  analysis('auroraTooDark', aurora, demo, 5, { errorMessage: 'E_VIDEO_TOO_DARK: the video is too dark to track the horse.' });
  analysis('briskoTimedOut', brisko, demo, 8, { errorMessage: 'Processing timed out after 900 s' });
  analysis('briskoLowQuality', brisko, demo, 15, { gait: 'walk', fps: 30 }, completed('walk-low-quality', { video: null, cleanVideo: false }));
  analysis('cometaNoLegAngles', cometa, lena, 6, {}, completed('no-leg-angles'));
  const linked = analysis('dunaLinked', duna, lena, 9, {}, completed('left-front-head'));

  // --- Analysis links
  const link = (a: Analysis, owner: User, daysAgo: number, viewers: { userId: string; lastViewedAt: string }[], anonymousViews: number, receivedBy: string[]) => {
    const shareId = seedId(`analysis-share:${a.analysisId}`);
    store.analysisShares.set(shareId, { shareId, analysisId: a.analysisId, ownerId: owner.userId, token: randomBytes(32).toString('hex'), createdAt: ago(daysAgo), expiresAt: ago(daysAgo - 30), viewers, anonymousViews, receivedBy });
  };
  link(pelvis, demo, 1, [{ userId: lena.userId, lastViewedAt: ago(0, -180) }], 2, [lena.userId]);
  link(linked, lena, 7, [{ userId: demo.userId, lastViewedAt: ago(6) }], 0, [demo.userId]);

  // --- Notifications
  const note = (n: Omit<Notification, 'notificationId' | 'ownerId'>): Notification => ({ notificationId: seedId(`notification:${n.type}:${n.createdAt}`), ownerId: demo.userId, ...n });
  for (const n of [
    note({
      type: 'analysis_completed',
      title: 'Analysis completed',
      message: `The analysis of ${first.horseName} is ready.`,
      createdAt: ago(40, 5),
      isRead: true,
      analysisId: first.analysisId,
      horseId: first.horseId,
      horseName: first.horseName,
      actionUrl: `/app/analyses/${first.analysisId}`,
    }),
    note({
      type: 'analysis_failed',
      title: 'Analysis failed',
      message: `The video of ${aurora.name} was too dark to track the horse. Try again in better light.`,
      createdAt: ago(5, 6),
      isRead: true,
      analysisId: SEED_IDS.analyses.auroraTooDark,
      horseId: aurora.horseId,
      horseName: aurora.name,
      actionUrl: `/app/analyses/${SEED_IDS.analyses.auroraTooDark}`,
    }),
    note({
      type: 'share_revoked',
      title: 'Sharing ended',
      message: `${lena.firstName} no longer shares ${eolo.name} with you.`,
      createdAt: ago(4),
      isRead: true,
      analysisId: null,
      horseId: eolo.horseId,
      horseName: eolo.name,
      actionUrl: null,
    }),
    note({
      type: 'analysis_completed',
      title: 'Analysis completed',
      message: `The analysis of ${aurora.name} is ready.`,
      createdAt: ago(2, 5),
      isRead: false,
      analysisId: pelvis.analysisId,
      horseId: aurora.horseId,
      horseName: aurora.name,
      actionUrl: `/app/analyses/${pelvis.analysisId}`,
    }),
    note({
      type: 'diary_reminder',
      title: 'Farrier visit',
      message: `${brisko.name} is due for the farrier this week.`,
      createdAt: ago(1),
      isRead: false,
      analysisId: null,
      horseId: brisko.horseId,
      horseName: brisko.name,
      actionUrl: `/app/horses/${brisko.horseId}`,
    }),
  ]) {
    store.notifications.set(n.notificationId, n);
  }
}
