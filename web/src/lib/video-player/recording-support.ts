// Whether this web view can record a canvas, and in which format. The first type in the list that
// the media recorder takes is used.

export const OVERLAY_RECORDING_TYPES = [
  'video/mp4;codecs=avc1',
  'video/mp4',
  'video/webm;codecs=vp9',
  'video/webm;codecs=vp8',
  'video/webm',
] as const;

export type RecordingType = (typeof OVERLAY_RECORDING_TYPES)[number];

function recorderTakes(type: string): boolean {
  return typeof MediaRecorder === 'function' && typeof MediaRecorder.isTypeSupported === 'function'
    ? MediaRecorder.isTypeSupported(type)
    : false;
}

export function pickRecordingType(takes: (type: string) => boolean = recorderTakes): RecordingType | null {
  return OVERLAY_RECORDING_TYPES.find((type) => takes(type)) ?? null;
}

// A media recorder, canvas capture and a format the recorder takes: all three are needed to draw
// the points into a download.
export function canRecordOverlay(): boolean {
  return (
    typeof MediaRecorder === 'function' &&
    typeof HTMLCanvasElement !== 'undefined' &&
    typeof HTMLCanvasElement.prototype.captureStream === 'function' &&
    pickRecordingType() !== null
  );
}

// "mp4" for the MP4 types, else "webm"; the type without its codecs is the file's type.
export function recordingFile(type: RecordingType): { extension: 'mp4' | 'webm'; mime: string } {
  return {
    extension: type.startsWith('video/mp4') ? 'mp4' : 'webm',
    mime: type.split(';')[0]!,
  };
}
