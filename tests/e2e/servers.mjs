// Servers that the end-to-end run starts before the specs and stops after them. Add an entry to
// start another one; each is started in order and must answer `ready` before the specs run.
//
//   {
//     name: 'stand-in-backend',
//     command: 'node',
//     args: ['dist/server.js'],
//     cwd: new URL('../../tools/stand-in-backend/', import.meta.url),
//     env: { PORT: '7071' },
//     ready: 'http://127.0.0.1:7071/api/health', // polled until it answers (any status)
//     reset: 'http://127.0.0.1:7071/__control/reset', // optional: posted to before each spec file
//   }
//
// The specs see each server's ready URL in process.env.PELMORA_E2E_SERVER_<NAME> (upper case,
// "-" as "_").
import { randomBytes } from 'node:crypto';

import { freePort } from './harness/processes.mjs';

// One account key for the run, known to the blob store and to the stand-in that signs its URLs.
const blobAccountKey = randomBytes(32).toString('base64');
// The blob store takes a free port: the application reaches it only through the upload URLs that
// the stand-in hands out, and the development scope's own ports stay free for the specs that
// need a server there.
const blobEndpoint = `http://127.0.0.1:${await freePort()}/devstoreaccount1`;
const blobPort = new URL(blobEndpoint).port;
const standInDir = new URL('../../tools/stand-in-backend/', import.meta.url);

export default [
  {
    // The blob store behind the stand-in's upload sessions, in memory; it runs in the run's own
    // folder so that nothing lands in the tree.
    name: 'azurite',
    command: 'bash',
    args: [
      '-c',
      'pkg=$PWD; [[ -d node_modules ]] || npm ci --no-audit --no-fund --loglevel=error || exit 1; ' +
        'folder="$(dirname "$HOME")/azurite"; mkdir -p "$folder" && cd "$folder" || exit 1; ' +
        `exec node "$pkg/node_modules/azurite/dist/src/blob/main.js" --blobHost 127.0.0.1 --blobPort ${blobPort} ` +
        '--inMemoryPersistence --loose --skipApiVersionCheck --disableTelemetry --silent',
    ],
    cwd: standInDir,
    env: { AZURITE_ACCOUNTS: `devstoreaccount1:${blobAccountKey}` },
    ready: `${blobEndpoint}?comp=list`,
  },
  {
    // The backend at the development profile's API origin, compiled again when its sources changed.
    name: 'stand-in-backend',
    command: 'bash',
    args: [
      '-c',
      '[[ -f dist/src/main.js && -z $(find src package.json tsconfig.json -newer dist/src/main.js -print -quit) ]] || node node_modules/typescript/bin/tsc -p tsconfig.json || exit 1; ' +
        `exec node dist/src/main.js --host 127.0.0.1 --port 7071 --blob-endpoint ${blobEndpoint} --quiet`,
    ],
    cwd: standInDir,
    env: { STANDIN_BLOB_ACCOUNT_KEY: blobAccountKey },
    ready: 'http://127.0.0.1:7071/api/health',
    // Each spec file starts from the seeded data, whatever the file before it left (rules, settings).
    reset: 'http://127.0.0.1:7071/__control/reset',
  },
];
