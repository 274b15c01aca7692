import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const { aurora, brisko, cometa } = SEED_IDS.horses;
const SEEDED_CONVERSATION = 'c0a1e5d2-7b3f-4c1a-9e2d-5f6a7b8c9d01';
const JPEG = `data:image/jpeg;base64,${Buffer.from('jpeg-bytes').toString('base64')}`;

describe('assistant', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string;
  beforeEach(() => ({ s, demo, lena } = seeded));

  const chat = (body: Record<string, unknown>, token = demo) => call(`${s.api}/ai/chat`, { token, body: { conversationId: null, horseId: null, clientMessageId: 'm-1', images: [], ...body } });
  const act = (kind: 'confirm' | 'undo', body: Record<string, unknown>, token = demo) => call(`${s.api}/ai/actions/${kind}`, { token, body });

  it('lists the seeded conversation latest first and only to its owner', async () => {
    const list = await call(`${s.api}/ai/conversations`, { token: demo });
    assert.equal(list.body[0].conversationId, SEEDED_CONVERSATION);
    assert.equal(list.body[0].horseId, aurora);
    const messages = await call(`${s.api}/ai/conversations/${SEEDED_CONVERSATION}/messages`, { token: demo });
    assert.deepEqual(messages.body.map((m: any) => m.role), ['user', 'assistant', 'user', 'assistant']);
    assert.equal(messages.body[1].actions[0].status, 'done');
    assert.equal('applied' in messages.body[1].actions[0], false);
    assert.deepEqual((await call(`${s.api}/ai/conversations`, { token: lena })).body, []);
    assertErrorBody((await call(`${s.api}/ai/conversations/${SEEDED_CONVERSATION}/messages`, { token: lena })).body, 'NOT_FOUND');
  });

  it('refuses overlong messages, too many or wrong images, and foreign horses', async () => {
    for (const body of [{ message: 'x'.repeat(4001) }, { images: [JPEG, JPEG, JPEG, JPEG] }, { images: ['data:image/png;base64,AAAA'] }, { images: [`data:image/jpeg;base64,${Buffer.alloc(5 * 1024 * 1024 + 1).toString('base64')}`] }]) {
      const refused = await chat(body);
      assert.equal(refused.status, 400, JSON.stringify(body).slice(0, 60));
      assertErrorBody(refused.body, 'VALIDATION_ERROR');
    }
    for (const horseId of [cometa, SEED_IDS.horses.testHorse]) assert.equal((await chat({ message: 'hello', horseId })).status, 403);
    assert.equal((await chat({ message: 'hello', horseId: 'missing' })).status, 404);
    assert.equal((await chat({ message: 'hello', conversationId: SEEDED_CONVERSATION }, lena)).status, 404);
  });

  it('answers generally with markup, and names the own horse mentioned', async () => {
    const general = await chat({ message: 'How much hay?' });
    assert.match(general.body.assistantMessage.content, /\*\*regular work\*\*/);
    assert.equal(general.body.activeHorseId, '');
    assert.equal('activeAnalysisId' in general.body, false);
    assert.equal(general.body.userMessage.messageId, 'm-1');
    const named = await chat({ message: 'How is Brisko doing?', conversationId: general.body.conversationId });
    assert.equal(named.body.activeHorseId, brisko);
    assert.equal(named.body.conversationId, general.body.conversationId);
    const analysis = await chat({ message: 'Explain the analysis', horseId: aurora });
    assert.equal(analysis.body.assistantMessage.actions[0].type, 'open_analysis');
    assert.equal(analysis.body.activeAnalysisId, analysis.body.assistantMessage.actions[0].value);
  });

  it('makes a confirmed diary entry, and undo deletes it; declining drops the proposal', async () => {
    const asked = await chat({ message: 'The farrier came today', horseId: brisko });
    const proposal = asked.body.assistantMessage;
    assert.equal(proposal.actions[0].type, 'create_diary_entry');
    assert.equal(proposal.actions[0].requiresConfirmation, true);
    const ids = { conversationId: asked.body.conversationId, messageId: proposal.messageId, actionId: proposal.actions[0].actionId };
    const before = (await call(`${s.api}/horses/${brisko}/diaries`, { token: demo })).body.length;
    const confirmed = await act('confirm', { ...ids, accepted: true });
    assert.equal(confirmed.body.actions[0].status, 'done');
    assert.equal((await call(`${s.api}/horses/${brisko}/diaries`, { token: demo })).body.length, before + 1);
    const undone = await act('undo', ids);
    assert.equal(undone.body.actions[0].status, 'undone');
    assert.equal((await call(`${s.api}/horses/${brisko}/diaries`, { token: demo })).body.length, before);
    assert.equal((await act('undo', ids)).status, 409);

    const other = await chat({ message: 'Vaccination done', horseId: brisko });
    const declined = await act('confirm', { conversationId: other.body.conversationId, messageId: other.body.assistantMessage.messageId, actionId: other.body.assistantMessage.actions[0].actionId, accepted: false });
    assert.deepEqual(declined.body.actions, []);
  });

  it('applies breed changes at once with undo, and proposes photos and descriptions', async () => {
    const changed = await chat({ message: 'Her breed is trakehner', horseId: aurora });
    const done = changed.body.assistantMessage.actions[0];
    assert.deepEqual([done.type, done.status, done.canUndo], ['update_horse_fields', 'done', true]);
    assert.equal((await call(`${s.api}/horses/${aurora}`, { token: demo })).body.breed, 'trakehner');
    await act('undo', { conversationId: changed.body.conversationId, messageId: changed.body.assistantMessage.messageId, actionId: done.actionId });
    assert.equal((await call(`${s.api}/horses/${aurora}`, { token: demo })).body.breed, 'hanoverian');
    assert.equal((await chat({ message: '', images: [JPEG], horseId: aurora })).body.assistantMessage.actions[0].type, 'save_horse_photos');
    assert.equal((await chat({ message: 'Write a description', horseId: aurora })).body.assistantMessage.actions[0].type, 'update_horse_description');
  });

  it('gives a horse\'s AI memory to its owner only', async () => {
    const memory = await call(`${s.api}/horses/${aurora}/ai-memory`, { token: demo });
    // Written in words as the assistant writes: no category key of the diary shows through.
    assert.match(memory.body.diarySummary, /^Aurora has 25 diary entries, mostly 9 farrier visits, 4 dewormings and 3 vaccinations\. The latest is a farrier visit on \d{1,2} \w+ \d{4}\.$/);
    assert.equal((await call(`${s.api}/horses/${cometa}/ai-memory`, { token: demo })).status, 403);
  });
});
