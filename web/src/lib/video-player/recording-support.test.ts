import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  canRecordOverlay,
  OVERLAY_RECORDING_TYPES,
  pickRecordingType,
  recordingFile,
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
