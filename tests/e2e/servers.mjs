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
//   }
//
// The specs see each server's ready URL in process.env.PELMORA_E2E_SERVER_<NAME> (upper case,
// "-" as "_").
import { randomBytes } from 'node:crypto';

export default [
  {
    // The backend at the development profile's API origin. Its blob store is not started: specs
    // that upload start their own.
    name: 'stand-in-backend',
    command: 'bash',
    args: [
      '-c',
      '[[ -f dist/src/main.js ]] || node node_modules/typescript/bin/tsc -p tsconfig.json || exit 1; exec node dist/src/main.js --host 127.0.0.1 --port 7071 --quiet',
    ],
    cwd: new URL('../../tools/stand-in-backend/', import.meta.url),
    env: { STANDIN_BLOB_ACCOUNT_KEY: randomBytes(32).toString('base64') },
    ready: 'http://127.0.0.1:7071/api/health',
  },
];
