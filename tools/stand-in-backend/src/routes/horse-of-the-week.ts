// The community horse of the week: read by anyone, chosen by an administrator for a week that runs
// Monday to Sunday (UTC). What the home page shows is the horse as it was when chosen.
import type { FastifyInstance } from 'fastify';
import { isAdmin } from '../access.js';
import type { Context } from '../context.js';
import { DAY_MS, dayText, isoWeekNumber, mondayOf, parseDay } from '../dates.js';
import { ApiError, Validator, asObject, badRequest, notFound } from '../errors.js';
import { originOf } from '../files.js';
import { requireUser } from '../http.js';
import { horseOfTheWeekSnapshot, type HorseOfTheWeek } from '../store.js';
import { ageOf } from '../views.js';

const GUID = /^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$/;

export function horseOfTheWeekRoutes(app: FastifyInstance, ctx: Context): void {
  app.get('/api/get-current-horse-of-the-week', async (request) => {
    const week = ctx.store.horsesOfTheWeek.get(dayText(mondayOf(Date.now())));
    if (!week) return { success: false, data: null, message: 'No horse of the week has been chosen for this week.' };
    const { snapshot } = week;
    // The picture address lasts the whole week, so that cached answers keep showing it.
    const validSeconds = Math.max(3600, Math.ceil((Date.parse(week.weekEndDate) + DAY_MS - Date.now()) / 1000));
    return {
      success: true,
      data: {
        horseId: week.horseId,
        horseName: snapshot.horseName,
        horseImagePath: snapshot.picture ? ctx.files.address(`horses-of-the-week/${week.weekStartDate}/picture.jpg`, validSeconds, originOf(request)) : null,
        breed: snapshot.breed,
        age: ageOf(snapshot.dateOfBirth),
        color: snapshot.color,
        gender: snapshot.gender,
        weekStartDate: week.weekStartDate,
        weekEndDate: week.weekEndDate,
        weekNumber: week.weekNumber,
      },
      message: 'Horse of the week found.',
    };
  });

  app.post('/api/manual-select-horse-of-the-week', async (request) => {
    const user = await requireUser(ctx, request);
    if (!isAdmin(user)) throw new ApiError(403, 'FORBIDDEN', 'Administrator access is required.');
    const body = asObject(request.body);
    const v = new Validator();
    const horseId = v.requireString(body, 'horseId', 'Horse ID');
    if (horseId && !GUID.test(horseId)) v.add('horseId', 'Horse ID must be a GUID.');
    const weekStartDate = v.requireString(body, 'weekStartDate', 'Week start date');
    const start = parseDay(weekStartDate);
    if (weekStartDate && start === null) v.add('weekStartDate', 'Week start date must be a date (YYYY-MM-DD).');
    else if (start !== null && mondayOf(start) !== start) v.add('weekStartDate', 'Week start date must be a Monday.');
    const notes = body.notes ?? null;
    if (notes !== null && (typeof notes !== 'string' || notes.length > 500)) v.add('notes', 'Notes must be a text of at most 500 characters.');
    v.done();

    const horse = ctx.store.horses.get(horseId);
    if (!horse) throw notFound('Horse not found.');
    if (!horse.horseOfTheWeekConsent) throw badRequest('The owner has not agreed to the horse being chosen as horse of the week.');
    if (!horse.picture) throw badRequest('The horse must have a profile image.');
    if (!ctx.store.users.get(horse.ownerId)?.picture) throw badRequest('The owner must have a profile image.');
    const week: HorseOfTheWeek = {
      horseId: horse.horseId,
      snapshot: horseOfTheWeekSnapshot(horse),
      weekStartDate,
      weekEndDate: dayText(start! + 6 * DAY_MS),
      weekNumber: isoWeekNumber(start!),
      notes: (notes as string | null) || null,
      selectedByUserId: user.userId,
      selectedAt: new Date().toISOString(),
    };
    ctx.store.horsesOfTheWeek.set(weekStartDate, week);
    const { snapshot: _s, selectedByUserId: _by, ...data } = week;
    return { success: true, data: { ...data, horseName: horse.name }, message: `Horse selected for week ${week.weekNumber}.` };
  });
}
