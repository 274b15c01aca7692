// The analysis-funnel telemetry: attempts from choosing a video to a sent analysis, the results of
// the recording quiz and failures of the on-device model. The backend only keeps them, so the
// stand-in checks their shape and answers that they arrived.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { Validator, asObject } from '../errors.js';
import { requireUser } from '../http.js';

const MAX_FLOWS = 10;
const MAX_STEPS = 25;
const MAX_EARLIER = 3;
const MAX_STEP_VALUE = 200;
const MAX_ERROR = 800;
const MAX_LOG = 2000;

type Fields = Record<string, unknown>;

const isObject = (value: unknown): value is Fields =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const isText = (value: unknown): value is string => typeof value === 'string';
const isOptional = (value: unknown, check: (value: unknown) => boolean) => value === undefined || check(value);
const isTextList = (value: unknown, max: number) => Array.isArray(value) && value.length <= max && value.every(isText);
const isIsoTime = (value: unknown) =>
  isText(value) && /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?Z$/.test(value) && !Number.isNaN(Date.parse(value));

function isStep(value: unknown): boolean {
  if (!isObject(value) || !isText(value.step) || typeof value.t !== 'number' || value.t < 0) return false;
  const data = value.d;
  const dataOk =
    data === undefined ||
    (isObject(data) && Object.values(data).every((v) => isText(v) && v !== '' && v.length <= MAX_STEP_VALUE));
  return dataOk && isOptional(value.n, (n) => Number.isInteger(n) && (n as number) >= 2);
}

function checkFlows(v: Validator, flows: unknown): void {
  if (!Array.isArray(flows) || flows.length > MAX_FLOWS) {
    v.add('flows', `Flows must be a list of at most ${MAX_FLOWS}.`);
    return;
  }
  flows.forEach((flow, i) => {
    const ok =
      isObject(flow) &&
      isText(flow.source) &&
      (flow.horseId === null || isText(flow.horseId)) &&
      isIsoTime(flow.startedAt) &&
      isOptional(flow.end, isText) &&
      isOptional(flow.earlier, (e) => isTextList(e, MAX_EARLIER)) &&
      Array.isArray(flow.steps) &&
      flow.steps.length <= MAX_STEPS &&
      flow.steps.every(isStep);
    if (!ok) v.add(`flows[${i}]`, 'Each flow needs a source, a horse id or null, an ISO start time and its steps.');
  });
}

function checkQuiz(v: Validator, quiz: unknown): void {
  const ok =
    isObject(quiz) &&
    Number.isInteger(quiz.score) &&
    Number.isInteger(quiz.total) &&
    (quiz.score as number) >= 0 &&
    (quiz.score as number) <= (quiz.total as number) &&
    isTextList(quiz.wrong, quiz.total as number) &&
    isOptional(quiz.seconds, (s) => typeof s === 'number' && s >= 0) &&
    typeof quiz.testBuild === 'boolean';
  if (!ok) v.add('quiz', 'Quiz needs a score within its total, the wrong question ids and testBuild.');
}

function checkModelFailure(v: Validator, report: unknown): void {
  const ok =
    isObject(report) &&
    isText(report.stage) &&
    isText(report.error) &&
    report.error.length <= MAX_ERROR &&
    isOptional(report.log, (log) => isText(log) && log.length <= MAX_LOG) &&
    isOptional(report.device, isText) &&
    report.userId === undefined &&
    typeof report.testBuild === 'boolean';
  if (!ok) v.add('modelFailure', 'Model failure needs a stage, an error of at most 800 characters and testBuild.');
}

export function analysisFunnelRoutes(app: FastifyInstance, ctx: Context): void {
  app.post('/api/telemetry/analysis-funnel', async (request, reply) => {
    await requireUser(ctx, request);
    const body = asObject(request.body);
    const v = new Validator();
    for (const field of ['platform', 'appVersion', 'osVersion']) {
      if (!isOptional(body[field], isText)) v.add(field, `${field} must be a text.`);
    }
    switch (body.event) {
      case 'flow_summaries':
        checkFlows(v, body.flows);
        break;
      case 'quiz_result':
        checkQuiz(v, body.quiz);
        break;
      case 'model_failure':
        checkModelFailure(v, body.modelFailure);
        break;
      default:
        v.add('event', 'Event must be one of flow_summaries, quiz_result, model_failure.');
    }
    v.done();
    return reply.code(202).send({ received: true });
  });
}
