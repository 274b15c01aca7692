// The notification hub: the SignalR JSON hub protocol over WebSockets. Messages are JSON texts each
// ended by the record separator 0x1e; after the client's handshake the server answers "{}" and
// then sends invocations of "newNotification" and keep-alive pings.
import type { IncomingMessage } from 'node:http';
import type { Duplex } from 'node:stream';
import { randomBytes } from 'node:crypto';
import { WebSocketServer, type WebSocket, type RawData } from 'ws';

export const RECORD_SEPARATOR = '\u001e';

const enum MessageType {
  Invocation = 1,
  StreamItem = 2,
  Completion = 3,
  StreamInvocation = 4,
  CancelInvocation = 5,
  Ping = 6,
  Close = 7,
}

interface PendingConnection {
  userId: string;
  expiresAtMs: number;
}

export function frame(message: unknown): string {
  return JSON.stringify(message) + RECORD_SEPARATOR;
}

export class NotificationHub {
  private readonly wss = new WebSocketServer({ noServer: true, maxPayload: 1024 * 1024 });
  private readonly pending = new Map<string, PendingConnection>();
  private readonly sockets = new Map<string, Set<WebSocket>>();

  constructor(
    readonly path: string,
    private readonly verifyToken: (token: string) => Promise<string | null>,
    private readonly pingIntervalMs = 15_000,
  ) {}

  // Answers the transports on offer for one new connection of a signed-in hub client.
  negotiate(userId: string): Record<string, unknown> {
    const connectionToken = randomBytes(16).toString('base64url');
    this.pending.set(connectionToken, { userId, expiresAtMs: Date.now() + 60_000 });
    return {
      negotiateVersion: 1,
      connectionId: randomBytes(16).toString('base64url'),
      connectionToken,
      availableTransports: [{ transport: 'WebSockets', transferFormats: ['Text', 'Binary'] }],
    };
  }

  connectedCount(userId: string): number {
    return this.sockets.get(userId)?.size ?? 0;
  }

  // Sends one live notification to every handshaken connection of the user; answers how many.
  push(userId: string, notification: unknown): number {
    const message = frame({ type: MessageType.Invocation, target: 'newNotification', arguments: [notification] });
    let sent = 0;
    for (const socket of this.sockets.get(userId) ?? []) {
      socket.send(message);
      sent += 1;
    }
    return sent;
  }

  // Handles an HTTP upgrade on the hub path; answers false when the request is not for the hub.
  handleUpgrade(request: IncomingMessage, socket: Duplex, head: Buffer): boolean {
    const url = new URL(request.url ?? '/', 'http://localhost');
    if (url.pathname !== this.path) return false;
    // A client that drops the connection while its token is checked must not end the process.
    socket.on('error', () => socket.destroy());
    const refuse = (status: number, text: string) => {
      socket.end(`HTTP/1.1 ${status} ${text}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
    };
    const id = url.searchParams.get('id') ?? '';
    const header = request.headers.authorization ?? '';
    const token = url.searchParams.get('access_token') ?? (header.startsWith('Bearer ') ? header.slice(7) : '');
    void this.verifyToken(token).then(
      (userId) => {
        const pending = this.pending.get(id);
        if (!userId) return refuse(401, 'Unauthorized');
        if (!pending || pending.userId !== userId || pending.expiresAtMs < Date.now()) return refuse(404, 'Not Found');
        this.pending.delete(id);
        this.wss.handleUpgrade(request, socket, head, (ws) => this.serve(ws, userId));
      },
      () => refuse(500, 'Internal Server Error'),
    );
    return true;
  }

  // Ends the user's connections abruptly; answers how many there were.
  drop(userId: string): number {
    const set = this.sockets.get(userId);
    if (!set) return 0;
    this.sockets.delete(userId);
    for (const ws of set) ws.terminate();
    return set.size;
  }

  closeAll(): void {
    for (const set of this.sockets.values()) for (const ws of set) ws.terminate();
    this.sockets.clear();
    this.pending.clear();
  }

  private serve(ws: WebSocket, userId: string): void {
    let handshaken = false;
    let buffered = '';
    let ping: NodeJS.Timeout | null = null;
    const forget = () => {
      if (ping) clearInterval(ping);
      this.sockets.get(userId)?.delete(ws);
    };
    const fail = (error: string) => {
      ws.send(frame({ type: MessageType.Close, error }));
      ws.close();
    };
    ws.on('close', forget);
    ws.on('error', forget);
    ws.on('message', (data: RawData) => {
      buffered += data.toString();
      let end: number;
      while ((end = buffered.indexOf(RECORD_SEPARATOR)) >= 0) {
        const text = buffered.slice(0, end);
        buffered = buffered.slice(end + 1);
        let message: Record<string, unknown>;
        try {
          const parsed: unknown = JSON.parse(text);
          if (parsed === null || typeof parsed !== 'object' || Array.isArray(parsed)) throw new Error('not an object');
          message = parsed as Record<string, unknown>;
        } catch {
          return handshaken ? fail('Invalid message.') : (ws.send(frame({ error: 'Invalid handshake request.' })), ws.close());
        }
        if (!handshaken) {
          if (message.protocol !== 'json' || message.version !== 1) {
            ws.send(frame({ error: `Requested protocol '${String(message.protocol)}' is not available.` }));
            return ws.close();
          }
          handshaken = true;
          ws.send(frame({}));
          let set = this.sockets.get(userId);
          if (!set) this.sockets.set(userId, (set = new Set()));
          set.add(ws);
          ping = setInterval(() => ws.send(frame({ type: MessageType.Ping })), this.pingIntervalMs);
          ping.unref();
          continue;
        }
        switch (message.type) {
          case MessageType.Ping:
          case MessageType.CancelInvocation:
          case MessageType.Completion:
          case MessageType.StreamItem:
            break;
          case MessageType.Close:
            return ws.close();
          case MessageType.Invocation:
          case MessageType.StreamInvocation:
            if (typeof message.invocationId === 'string') {
              ws.send(
                frame({
                  type: MessageType.Completion,
                  invocationId: message.invocationId,
                  error: `Unknown hub method '${String(message.target)}'`,
                }),
              );
            }
            break;
          default:
            return fail('Unknown message type.');
        }
      }
    });
  }
}
