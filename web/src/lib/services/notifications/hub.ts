// The connection to the notification hub. One connect runs at a time; a disconnect raises the
// connection epoch, so that a connect it overtakes stops its own connection and delivers nothing.

import { HubConnectionBuilder, HubConnectionState, LogLevel, type HubConnection } from '@microsoft/signalr';
import { apiRequest } from '$lib/api/request';
import { HubToken, type Negotiated } from './hub-token';
import { normalisePayload, type BackendNotification } from './items';

/** Waits before the reconnection attempts after a lost connection; the last one repeats. */
export const RECONNECT_DELAYS_MS = [0, 2000, 5000, 10000, 30000] as const;

export const reconnectDelay = (previousAttempts: number): number =>
  RECONNECT_DELAYS_MS[Math.min(previousAttempts, RECONNECT_DELAYS_MS.length - 1)] ?? 30000;

export type HubListener = (notification: BackendNotification) => void;

const negotiate = (): Promise<Negotiated> => apiRequest<Negotiated>('/signalr/negotiate', { method: 'POST' });

class NotificationHubClient {
  #connection: HubConnection | null = null;
  #connecting = false;
  #epoch = 0;
  #listeners = new Set<HubListener>();

  /** Adds a listener of live notifications; answers the function that removes it. */
  listen(listener: HubListener): () => void {
    this.#listeners.add(listener);
    return () => this.#listeners.delete(listener);
  }

  /** Connects unless connected or connecting; a failed negotiation or start is thrown. */
  async connect(): Promise<void> {
    if (this.#connection?.state === HubConnectionState.Connected || this.#connecting) return;
    this.#connecting = true;
    const epoch = this.#epoch;
    try {
      const negotiated = await negotiate();
      if (epoch !== this.#epoch) return;
      const token = new HubToken(negotiated, negotiate);
      const connection = new HubConnectionBuilder()
        .withUrl(negotiated.url, { accessTokenFactory: () => token.provide() })
        .withAutomaticReconnect({
          nextRetryDelayInMilliseconds: (retry) => reconnectDelay(retry.previousRetryCount),
        })
        .configureLogging(LogLevel.Warning)
        .build();
      connection.on('newNotification', (payload: unknown) => {
        if (epoch !== this.#epoch || connection !== this.#connection) return;
        const notification = normalisePayload(payload);
        for (const listener of [...this.#listeners]) listener(notification);
      });
      connection.onreconnecting(() => console.log('[SignalR] Reconnecting...'));
      connection.onclose(() => {
        console.log('[SignalR] Connection closed, will retry on next connect call');
        if (connection === this.#connection) this.#connection = null;
      });
      this.#connection = connection;
      await connection.start();
      if (epoch !== this.#epoch) {
        await connection.stop();
        return;
      }
      console.log('[SignalR] Connected');
    } catch (error) {
      if (epoch === this.#epoch) this.#connection = null;
      throw error;
    } finally {
      if (epoch === this.#epoch) this.#connecting = false;
    }
  }

  disconnect(): void {
    this.#epoch += 1;
    this.#connecting = false;
    const connection = this.#connection;
    this.#connection = null;
    connection?.stop().catch(() => {});
  }
}

export const notificationHub = new NotificationHubClient();
