// A loopback proxy in front of the blob store that fails block uploads on request: the blob store
// itself cannot be made to fail. Every other request passes through unchanged.
import { createServer, request as forward, type IncomingMessage, type Server } from 'node:http';
import type { AddressInfo, Socket } from 'node:net';

// What happens to one block upload: a status with a short body, or a connection that closes
// without an answer. Both come after the whole body was read, as a real server would answer.
// `hold` reads the body and answers nothing until `releaseHeld()`; `pass` lets that block through.
export type BlockFault = { status: number } | { drop: true } | { hold: true } | { pass: true };

export interface BlockPut {
  blockId: string;
  // The status answered, "dropped", or "held" while the proxy keeps it waiting.
  outcome: number | 'dropped' | 'held';
}

export interface BlobProxy {
  // The account's address through the proxy, to hand to the stand-in as its public endpoint.
  endpoint: string;
  // Faults for the next block uploads, in order.
  failNextBlocks(faults: BlockFault[]): void;
  // Block uploads seen so far, in arrival order.
  blockPuts: BlockPut[];
  // Drops the connections of the held blocks.
  releaseHeld(): void;
  close(): Promise<void>;
}

function drain(request: IncomingMessage): Promise<void> {
  return new Promise((resolve) => {
    request.on('end', resolve);
    request.on('error', () => resolve());
    request.resume();
  });
}

// `target`: the blob store's account address; the proxy serves the same paths.
export async function startBlobProxy(target: string): Promise<BlobProxy> {
  const upstream = new URL(target);
  const account = upstream.pathname.replace(/^\/+|\/+$/g, '');
  const faults: BlockFault[] = [];
  const blockPuts: BlockPut[] = [];
  const held: { entry: BlockPut; socket: Socket }[] = [];

  const server: Server = createServer(async (request, response) => {
    const url = new URL(request.url ?? '/', 'http://proxy');
    const isBlock = request.method === 'PUT' && url.searchParams.get('comp') === 'block';
    const entry: BlockPut | null = isBlock ? { blockId: url.searchParams.get('blockid') ?? '', outcome: 0 } : null;
    if (entry) blockPuts.push(entry);

    const fault = entry ? faults.shift() : undefined;
    if (entry && fault && !('pass' in fault)) {
      await drain(request);
      if ('hold' in fault) {
        entry.outcome = 'held';
        held.push({ entry, socket: request.socket });
      } else if ('drop' in fault) {
        entry.outcome = 'dropped';
        request.socket.destroy();
      } else {
        entry.outcome = fault.status;
        response.writeHead(fault.status, { 'Content-Type': 'text/plain' }).end('injected failure');
      }
      return;
    }

    const out = forward(
      {
        host: upstream.hostname,
        port: upstream.port,
        method: request.method,
        path: request.url,
        headers: { ...request.headers, host: upstream.host },
      },
      (answer) => {
        if (entry) entry.outcome = answer.statusCode ?? 0;
        response.writeHead(answer.statusCode ?? 502, answer.headers);
        answer.pipe(response);
      },
    );
    out.on('error', () => request.socket.destroy());
    request.pipe(out);
  });

  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  return {
    endpoint: `http://127.0.0.1:${port}/${account}`,
    failNextBlocks: (list) => faults.push(...list),
    blockPuts,
    releaseHeld: () => {
      for (const { entry, socket } of held.splice(0)) {
        entry.outcome = 'dropped';
        socket.destroy();
      }
    },
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}
