// The scripting surface for tests: rules that make the next calls of an endpoint fail, wait or
// lose their connection, and a record of every request received.

export interface Rule {
  id: number;
  method: string | null;
  path: string;
  matcher: RegExp;
  remaining: number;
  status: number | null;
  body: unknown;
  headers: Record<string, string>;
  delayMs: number;
  close: boolean;
}

export interface ReceivedRequest {
  seq: number;
  time: string;
  method: string;
  path: string;
  query: Record<string, string>;
  headers: Record<string, string | string[] | undefined>;
  body: unknown;
  status: number | null;
}

const MAX_RECORDS = 2000;

// "*" stands for one path segment (or part of one); everything else is literal.
function pathMatcher(path: string): RegExp {
  const escaped = path.split('*').map((part) => part.replace(/[.+?^${}()|[\]\\]/g, '\\$&'));
  return new RegExp(`^${escaped.join('[^/]*')}$`);
}

export class Control {
  private rules: Rule[] = [];
  private records: ReceivedRequest[] = [];
  private nextRuleId = 1;
  private nextSeq = 1;

  addRule(spec: {
    method?: string | null;
    path: string;
    times?: number;
    status?: number | null;
    body?: unknown;
    headers?: Record<string, string>;
    delayMs?: number;
    close?: boolean;
  }): Rule {
    const rule: Rule = {
      id: this.nextRuleId++,
      method: spec.method ? spec.method.toUpperCase() : null,
      path: spec.path,
      matcher: pathMatcher(spec.path),
      remaining: spec.times ?? 1,
      status: spec.status ?? null,
      body: spec.body,
      headers: spec.headers ?? {},
      delayMs: spec.delayMs ?? 0,
      close: spec.close ?? false,
    };
    this.rules.push(rule);
    return rule;
  }

  // Takes one use of the first rule that matches, in the order the rules were added.
  take(method: string, path: string): Rule | null {
    const index = this.rules.findIndex(
      (r) => (r.method === null || r.method === method.toUpperCase()) && r.matcher.test(path),
    );
    if (index < 0) return null;
    const rule = this.rules[index]!;
    rule.remaining -= 1;
    if (rule.remaining <= 0) this.rules.splice(index, 1);
    return rule;
  }

  /** Drops a rule before its uses run out; answers whether it was still pending. */
  removeRule(id: number): boolean {
    const before = this.rules.length;
    this.rules = this.rules.filter((r) => r.id !== id);
    return this.rules.length < before;
  }

  pendingRules(): Omit<Rule, 'matcher'>[] {
    return this.rules.map(({ matcher: _matcher, ...rest }) => rest);
  }

  record(entry: Omit<ReceivedRequest, 'seq'>): ReceivedRequest {
    const record = { seq: this.nextSeq++, ...entry };
    this.records.push(record);
    if (this.records.length > MAX_RECORDS) this.records.splice(0, this.records.length - MAX_RECORDS);
    return record;
  }

  received(filter: { method?: string; path?: string }): ReceivedRequest[] {
    const matcher = filter.path ? pathMatcher(filter.path) : null;
    const method = filter.method?.toUpperCase();
    return this.records.filter((r) => (!method || r.method === method) && (!matcher || matcher.test(r.path)));
  }

  reset(): void {
    this.rules = [];
    this.records = [];
  }
}
