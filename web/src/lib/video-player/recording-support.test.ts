import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  canRecordOverlay,
  findRecordingType,
  forgetRecordingProbe,
  OVERLAY_RECORDING_TYPES,
  pickRecordingType,
  probeRecording,
  PROBE_LIMIT_MS,
  PROBE_STOP_WAIT_MS,
  recordingFile,
  type RecordingType,
} from './recording-support';
import { FakeMediaRecorder, installFakeRecording } from './testing/fake-media';

afterEach(() => vi.unstubAllGlobals());

describe('recording types', () => {
  it('are tried in this order', () => {
    expect(OVERLAY_RECORDING_TYPES).toEqual([
      'video/mp4;codecs=avc1',
      'video/mp4',
      'video/webm;codecs=vp9',
      'video/webm;codecs=vp8',
      'video/webm',
    ]);
  });

  it.each([
    { takes: ['video/webm', 'video/mp4'], type: 'video/mp4', extension: 'mp4', mime: 'video/mp4' },
    {
      takes: ['video/webm', 'video/webm;codecs=vp9'],
      type: 'video/webm;codecs=vp9',
      extension: 'webm',
      mime: 'video/webm',
    },
    { takes: ['video/webm'], type: 'video/webm', extension: 'webm', mime: 'video/webm' },
    { takes: ['video/x-matroska'], type: null, extension: null, mime: null },
  ])('of $takes, $type is taken', ({ takes, type, extension, mime }) => {
    const picked = pickRecordingType((candidate) => takes.includes(candidate));
    expect(picked).toBe(type);
    if (picked) expect(recordingFile(picked)).toEqual({ extension, mime });
  });
});

describe('canRecordOverlay', () => {
  it.each([
    { case: 'everything there', recorder: true, capture: true, types: ['video/mp4'], can: true },
    { case: 'no media recorder', recorder: false, capture: true, types: ['video/mp4'], can: false },
    { case: 'no canvas capture', recorder: true, capture: false, types: ['video/mp4'], can: false },
    { case: 'no type taken', recorder: true, capture: true, types: [], can: false },
  ])('$case: $can', ({ recorder, capture, types, can }) => {
    const recording = installFakeRecording({ capture });
    FakeMediaRecorder.accepted = new Set(types);
    if (!recorder) vi.stubGlobal('MediaRecorder', undefined);
    expect(canRecordOverlay()).toBe(can);
    recording.restore();
  });
});

describe('findRecordingType', () => {
  afterEach(() => forgetRecordingProbe());

  it.each([
    {
      case: 'the first type taken records',
      takes: ['video/mp4;codecs=avc1', 'video/mp4', 'video/webm'],
      records: ['video/mp4;codecs=avc1', 'video/webm'],
      probed: ['video/mp4;codecs=avc1'],
      found: 'video/mp4;codecs=avc1',
    },
    {
      case: 'the MP4 types are taken but deliver nothing',
      takes: ['video/mp4;codecs=avc1', 'video/mp4', 'video/webm;codecs=vp8'],
      records: ['video/webm;codecs=vp8'],
      probed: ['video/mp4;codecs=avc1', 'video/mp4', 'video/webm;codecs=vp8'],
      found: 'video/webm;codecs=vp8',
    },
    {
      case: 'nothing taken records',
      takes: ['video/mp4;codecs=avc1', 'video/mp4'],
      records: [],
      probed: ['video/mp4;codecs=avc1', 'video/mp4'],
      found: null,
    },
  ])('$case: $found', async ({ takes, records, probed, found }) => {
    const recording = installFakeRecording();
    FakeMediaRecorder.accepted = new Set(takes);
    const probe = vi.fn((type: RecordingType) => Promise.resolve((records as string[]).includes(type)));
    await expect(findRecordingType(probe)).resolves.toBe(found);
    expect(probe.mock.calls.map(([type]) => type)).toEqual(probed);
    // Once per page load.
    await expect(findRecordingType(probe)).resolves.toBe(found);
    expect(probe).toHaveBeenCalledTimes(probed.length);
    recording.restore();
  });
});

describe('probeRecording', () => {
  let recording: ReturnType<typeof installFakeRecording>;
  beforeEach(() => {
    vi.useFakeTimers();
    recording = installFakeRecording();
  });
  afterEach(() => {
    recording.restore();
    vi.useRealTimers();
  });

  async function probe(type: RecordingType = 'video/mp4') {
    let answer: boolean | undefined;
    void probeRecording(type).then((records) => (answer = records));
    await vi.advanceTimersByTimeAsync(PROBE_LIMIT_MS + PROBE_STOP_WAIT_MS);
    return answer;
  }

  it('records a changing canvas in the type asked for and answers whether bytes came out', async () => {
    expect(await probe('video/mp4;codecs=avc1')).toBe(true);
    const [recorder] = FakeMediaRecorder.instances;
    expect(recorder?.options).toEqual({ mimeType: 'video/mp4;codecs=avc1' });
    expect(recorder?.state).toBe('inactive');
    expect(recording.tracks[0]?.stop).toHaveBeenCalled();
    // The canvas changed while it was recorded, so that the recorder had frames to encode.
    const fills = recording.context.frames.map((frame) => frame.fill);
    expect(fills.length).toBeGreaterThan(10);
    expect(new Set(fills)).toEqual(new Set(['#ffffff', '#000000']));

    FakeMediaRecorder.chunks = [];
    expect(await probe()).toBe(false);
  });

  it('answers as soon as the first bytes arrive', async () => {
    let answer: boolean | undefined;
    void probeRecording('video/mp4').then((records) => (answer = records));
    await vi.advanceTimersByTimeAsync(300);
    const [recorder] = FakeMediaRecorder.instances;
    recorder!.ondataavailable?.(
      Object.assign(new Event('dataavailable'), { data: new Blob(['ftyp']) }) as BlobEvent,
    );
    await vi.advanceTimersByTimeAsync(0);
    expect(answer).toBe(true);
    expect(recorder!.state).toBe('inactive');
  });

  it('answers false for a recorder that refuses the type or never stops', async () => {
    vi.stubGlobal(
      'MediaRecorder',
      class {
        constructor() {
          throw new DOMException('mimeType is not supported', 'NotSupportedError');
        }
      },
    );
    expect(await probe()).toBe(false);
    expect(recording.tracks[0]?.stop).toHaveBeenCalled();

    class SilentRecorder extends FakeMediaRecorder {
      stop(): void {
        this.state = 'inactive';
      }
    }
    vi.stubGlobal('MediaRecorder', SilentRecorder);
    expect(await probe()).toBe(false);
  });
});
