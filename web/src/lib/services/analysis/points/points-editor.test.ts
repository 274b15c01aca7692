import { beforeEach, describe, expect, it, vi } from 'vitest';

interface Sent {
  body: Record<string, unknown> & { pose: { passes: unknown } };
}
const apiRequest = vi.fn<(path: string, options: Sent) => Promise<unknown>>();
const readFile = vi.fn();
vi.mock('$lib/api/request', () => ({ apiRequest }));
vi.mock('$lib/native/fs', async (original) => ({ ...(await original<object>()), readFile }));

const { frameFilePath, savePoseCorrections, sourceFramesOf, trainingRows } = await import('./points-editor');

const range = (from: number, to: number) => Array.from({ length: to - from }, (_, i) => from + i);

describe('training rows', () => {
  it.each([
    ['not for training', false, [], range(0, 5), []],
    ['the checked rows first', true, [9, 2], range(0, 5), [2, 9]],
    ['else the first 400 of 450 edited rows', true, [], range(0, 450).reverse(), range(0, 400)],
  ])('%s', (_, forTraining, checked, edited, rows) => {
    expect(trainingRows({ forTraining, checkedRows: new Set(checked), editedRows: new Set(edited) })).toEqual(
      rows,
    );
  });
});

describe('frames and rows', () => {
  it('names frame files one-based in six digits, in the folder separator', () => {
    expect(frameFilePath('/cache/frames/a-v2', 0)).toBe('/cache/frames/a-v2/000001.jpg');
    expect(frameFilePath('C:\\frames\\a', 41)).toBe('C:\\frames\\a\\000042.jpg');
  });

  it('maps rows to the source frames of every range in order', () => {
    const overlay = {
      points: [[], [], [], [], []],
      sourceRanges: [
        [0, 10, 12],
        [3, 40, 41],
      ],
    };
    expect(sourceFramesOf(overlay as never)).toEqual([10, 11, 12, 40, 41]);
  });
});

describe('savePoseCorrections', () => {
  beforeEach(() => {
    apiRequest.mockReset().mockResolvedValue({ analysisId: 'copy', sendToUser: false, trainingFrames: 1 });
    readFile
      .mockReset()
      .mockImplementation((path: string) =>
        path.endsWith('000003.jpg')
          ? Promise.reject(new Error('gone'))
          : Promise.resolve(new Uint8Array([0xff, 0xd8, 0xff])),
      );
  });

  const state = (forTraining: boolean) => ({
    analysisId: 'a/1',
    overlay: {
      version: 1 as const,
      width: 10,
      height: 10,
      bodyparts: ['lefthock', 'righthock'],
      colors: [],
      points: [
        [-1, -1, 5, 5],
        [1, 1, 5, 5],
        [-1, -1, -1, -1],
      ],
    },
    passes: [{ startFrame: 0, endFrame: 2, direction: 'left_to_right' as const }],
    target: 'user' as const,
    forTraining,
    editedRows: new Set([2, 0]),
    checkedRows: new Set([1, 0, 2]),
    // Row 1's mark outlived an undo that put the point back: it must not be sent.
    notVisible: new Map([
      [0, new Set(['lefthock'])],
      [1, new Set(['lefthock'])],
      [2, new Set(['lefthock', 'righthock'])],
    ]),
    framesDir: '/frames',
  });

  it('sends nothing for training unless asked', async () => {
    await savePoseCorrections(state(false));
    const [path, { body }] = apiRequest.mock.calls[0]!;
    expect(path).toBe('/analyses/a%2F1/pose-corrections');
    expect(body).toMatchObject({
      target: 'user',
      editedRows: [0, 2],
      checkedRows: [],
      notVisible: {},
      frames: [],
      forTraining: false,
    });
    expect(body.pose.passes).toEqual(state(false).passes);
    expect(readFile).not.toHaveBeenCalled();
  });

  it('sends the training rows with their readable frames and only the marks of parts out of view', async () => {
    await savePoseCorrections(state(true));
    const { body } = apiRequest.mock.calls[0]![1];
    expect(body.checkedRows).toEqual([0, 1, 2]);
    expect(body.notVisible).toEqual({ 0: ['lefthock'], 2: ['lefthock', 'righthock'] });
    expect(body.frames).toEqual([
      { row: 0, jpeg: '/9j/' },
      { row: 1, jpeg: '/9j/' },
    ]);
  });
});
