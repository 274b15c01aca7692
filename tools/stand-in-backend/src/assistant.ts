// The assistant's conversations and the scripted answers that stand in for the model. The rules
// read the message text only, so that tests can tell in advance what the assistant will propose.
import type { Horse, Store, User } from './store.js';
import { newId } from './store.js';

export interface AiActionRecord {
  actionId: string;
  type: string;
  title: string;
  description: string;
  value: string;
  status: string;
  requiresConfirmation: boolean;
  canUndo: boolean;
  // What undo needs: the diary entry made, or the horse fields as they were before.
  applied?: { diaryId?: string; horseId?: string; previous?: Record<string, string | null> };
}

export interface AiMessageRecord {
  messageId: string;
  conversationId: string;
  role: 'user' | 'assistant';
  messageType: 'text' | 'image';
  content: string;
  actions: AiActionRecord[];
  deliveryStatus: string;
  createdAt: string;
  horseId: string | null;
  images?: string[];
}

export interface AiConversationRecord {
  conversationId: string;
  ownerId: string;
  horseId: string | null;
  updatedAt: string;
  messages: AiMessageRecord[];
}

export function publicMessage(m: AiMessageRecord): Record<string, unknown> {
  return {
    messageId: m.messageId,
    conversationId: m.conversationId,
    role: m.role,
    messageType: m.messageType,
    content: m.content,
    actions: m.actions.map(({ applied: _applied, ...action }) => action),
    deliveryStatus: m.deliveryStatus,
    createdAt: m.createdAt,
    horseId: m.horseId,
  };
}

const GENERAL_ANSWER = [
  '## A steady routine',
  'Most horses do best with **regular work**, turnout and forage:',
  '- hay or grass for most of the day',
  '- fresh water at all times',
  '- a check of the hooves every day',
  '',
  'For a lameness question, a gait analysis helps: record the horse at `trot` on a straight line.',
].join('\n');

export interface ScriptInput {
  text: string;
  images: number;
  horse: Horse | null;
  latestAnalysisId: string | null;
  today: string;
}

export interface ScriptedAnswer {
  content: string;
  actions: AiActionRecord[];
  // Undefined: the focus stays; null: it is cleared.
  activeAnalysisId?: string | null;
  // Fields changed at once (the breed and microchip rule).
  applyFields?: Record<string, string>;
}

const action = (type: string, title: string, description: string, value: string, confirm: boolean): AiActionRecord => ({
  actionId: newId(),
  type,
  title,
  description,
  value,
  status: '',
  requiresConfirmation: confirm,
  canUndo: false,
});

/** The scripted answer to a message; the README lists the rules. */
export function scriptedAnswer(input: ScriptInput): ScriptedAnswer {
  const lower = input.text.toLowerCase();
  const horse = input.horse;
  const name = horse?.name ?? 'your horse';
  if (input.images > 0) {
    return {
      content: `Nice photo${input.images > 1 ? 's' : ''} of ${name}. Shall I keep ${input.images > 1 ? 'them' : 'it'} in ${name}'s private memory?`,
      actions: [action('save_horse_photos', 'Save photos', `Keep ${input.images} photo(s) for ${name}.`, JSON.stringify({ horseId: horse?.horseId ?? null, count: input.images }), true)],
    };
  }
  for (const [word, category, title] of [['farrier', 'shoeing', 'Farrier visit'], ['vaccination', 'vaccinations', 'Vaccination']] as const) {
    if (!lower.includes(word)) continue;
    const value = JSON.stringify({ horseId: horse?.horseId ?? null, category, date: input.today, notes: input.text.slice(0, 200) });
    return {
      content: `I can note the **${title.toLowerCase()}** of ${input.today} in ${name}'s diary.`,
      actions: [action('create_diary_entry', title, `A ${category} entry dated ${input.today}.`, value, true)],
    };
  }
  if (lower.includes('description')) {
    const text = `${name} is a willing partner with a soft mouth and a calm mind.\nEnjoys hacks and flatwork.`;
    return {
      content: `Here is a new description for ${name}.`,
      actions: [action('update_horse_description', 'New description', `Replace ${name}'s description.`, text, true)],
    };
  }
  const fields: Record<string, string> = {};
  const breed = /breed (?:is |to )?([a-zà-ÿ' -]+)/i.exec(input.text);
  if (breed) fields.breed = breed[1]!.trim().toLowerCase();
  const chip = /microchip (?:is |to )?([0-9]{6,20})/i.exec(input.text);
  if (chip) fields.microchip = chip[1]!;
  if (horse && Object.keys(fields).length > 0) {
    const done = action('update_horse_fields', 'Horse updated', Object.entries(fields).map(([k, v]) => `${k}: ${v}`).join(', '), JSON.stringify({ horseId: horse.horseId, ...fields }), false);
    done.status = 'done';
    done.canUndo = true;
    return { content: `I updated ${name}'s record.`, actions: [done], applyFields: fields };
  }
  if (lower.includes('analysis') && input.latestAnalysisId) {
    return {
      content: `${name}'s latest analysis shows a **mild asymmetry**. Open it to see the details.`,
      actions: [action('open_analysis', 'See analysis', '', input.latestAnalysisId, false)],
      activeAnalysisId: input.latestAnalysisId,
    };
  }
  return { content: horse ? `About ${name}: ${GENERAL_ANSWER}` : GENERAL_ANSWER, actions: [] };
}

/** The own horse whose name the text mentions, as a word. */
export function namedOwnHorse(store: Store, user: User, text: string): Horse | null {
  const lower = text.toLowerCase();
  for (const horse of store.horses.values()) {
    if (horse.ownerId !== user.userId || !horse.name) continue;
    if (new RegExp(`\\b${horse.name.toLowerCase().replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}\\b`).test(lower)) return horse;
  }
  return null;
}

/** A conversation of the demo user about Aurora, with a proposal they already confirmed. */
export function seedConversation(store: Store, ownerId: string, horseId: string, diaryId: string, at: (minutesAgo: number) => string): void {
  const conversationId = 'c0a1e5d2-7b3f-4c1a-9e2d-5f6a7b8c9d01';
  const message = (n: number, role: 'user' | 'assistant', content: string, minutesAgo: number, actions: AiActionRecord[] = []): AiMessageRecord => ({
    messageId: `c0a1e5d2-7b3f-4c1a-9e2d-5f6a7b8c9d1${n}`,
    conversationId,
    role,
    messageType: 'text',
    content,
    actions,
    deliveryStatus: 'delivered',
    createdAt: at(minutesAgo),
    horseId,
  });
  store.aiConversations.set(conversationId, {
    conversationId,
    ownerId,
    horseId,
    updatedAt: at(2 * 24 * 60 - 3),
    messages: [
      message(0, 'user', 'Aurora had her yearly check with Dr. Keller today. Can you note it?', 2 * 24 * 60),
      message(1, 'assistant', 'Done: I noted the **yearly check** in Aurora\'s diary.\n\n- teeth, heart and lungs checked\n- next check in a year', 2 * 24 * 60 - 1, [
        { actionId: 'c0a1e5d2-7b3f-4c1a-9e2d-5f6a7b8c9da1', type: 'create_diary_entry', title: 'Yearly check', description: 'A veterinary entry.', value: JSON.stringify({ horseId, category: 'veterinary' }), status: 'done', requiresConfirmation: true, canUndo: false, applied: { diaryId } },
      ]),
      message(2, 'user', 'Thanks! Is her trot still even?', 2 * 24 * 60 - 2),
      message(3, 'assistant', 'Her last analysis looked **even** in front. A new recording every few months keeps the trend visible.', 2 * 24 * 60 - 3),
    ],
  });
}
