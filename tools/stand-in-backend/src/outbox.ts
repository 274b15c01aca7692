// The e-mails the service "sends": kept in memory for tests to read (the control surface lists
// them), never delivered.
import { randomUUID } from 'node:crypto';

export type EmailKind = 'verify-email' | 'password-reset' | 'account-locked' | 'email-change' | 'email-change-notice';

export interface Email {
  emailId: string;
  to: string;
  kind: EmailKind;
  subject: string;
  text: string;
  // The address the e-mail asks the reader to open, when it has one.
  link: string | null;
  sentAt: string;
}

const MAX_EMAILS = 500;

export class Outbox {
  private emails: Email[] = [];

  send(email: Omit<Email, 'emailId' | 'sentAt'>): Email {
    const sent = { emailId: randomUUID(), ...email, sentAt: new Date().toISOString() };
    this.emails.push(sent);
    if (this.emails.length > MAX_EMAILS) this.emails.splice(0, this.emails.length - MAX_EMAILS);
    return sent;
  }

  // Oldest first; `to` compares addresses without regard to case.
  list(filter: { to?: string; kind?: string } = {}): Email[] {
    const to = filter.to?.trim().toLowerCase();
    return this.emails.filter((e) => (!to || e.to.toLowerCase() === to) && (!filter.kind || e.kind === filter.kind));
  }

  clear(): void {
    this.emails = [];
  }
}
