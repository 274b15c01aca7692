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
export default [];
