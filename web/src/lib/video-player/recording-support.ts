// Whether this web view can record a canvas, and in which format. A recorder may take a type and
// still deliver nothing (an element its encoder needs is missing underneath), so the type used is
// the first one that delivers bytes in a short probe recording, not the first one the recorder
// says it takes.

export const OVERLAY_RECORDING_TYPES = [
  'video/mp4;codecs=avc1',
  'video/mp4',
  'video/webm;codecs=vp9',
  'video/webm;codecs=vp8',
  'video/webm',
] as const;

export type RecordingType = (typeof OVERLAY_RECORDING_TYPES)[number];

/** How long a probe recording has to deliver its first bytes before the recorder is stopped. */
export const PROBE_LIMIT_MS = 4000;
/** How long a stopped probe waits for the recorder's last data. */
export const PROBE_STOP_WAIT_MS = 3000;
const PROBE_TIMESLICE_MS = 250;
const PROBE_FPS = 30;
const PROBE_SIZE = 16;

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

/**
 * Records a small canvas that changes every frame in `type`; true as soon as the recorder delivers
 * a byte. A recorder that delivers nothing within the limit is stopped, and its last data decides.
 */
export function probeRecording(type: RecordingType): Promise<boolean> {
  return new Promise((resolve) => {
    let stream: MediaStream | null = null;
    let recorder: MediaRecorder | null = null;
    let painter: ReturnType<typeof setInterval> | undefined;
    let timer: ReturnType<typeof setTimeout> | undefined;
    let settled = false;
    const finish = (records: boolean) => {
      if (settled) return;
      settled = true;
      clearInterval(painter);
      clearTimeout(timer);
      if (recorder) {
        recorder.ondataavailable = null;
        if (recorder.state !== 'inactive') recorder.stop();
      }
      for (const track of stream?.getTracks() ?? []) track.stop();
      resolve(records);
    };
    try {
      const canvas = document.createElement('canvas');
      canvas.width = PROBE_SIZE;
      canvas.height = PROBE_SIZE;
      const context = canvas.getContext('2d');
      if (!context) return finish(false);
      let frame = 0;
      const paint = () => {
        context.fillStyle = frame++ % 2 === 0 ? '#ffffff' : '#000000';
        context.fillRect(0, 0, PROBE_SIZE, PROBE_SIZE);
      };
      paint();
      stream = canvas.captureStream(PROBE_FPS);
      const started = new MediaRecorder(stream, { mimeType: type });
      recorder = started;
      started.ondataavailable = (event) => {
        if (event.data.size > 0) finish(true);
      };
      started.addEventListener('error', () => finish(false));
      started.addEventListener('stop', () => finish(false));
      started.start(PROBE_TIMESLICE_MS);
      painter = setInterval(paint, 1000 / PROBE_FPS);
      timer = setTimeout(() => {
        started.stop();
        timer = setTimeout(() => finish(false), PROBE_STOP_WAIT_MS);
      }, PROBE_LIMIT_MS);
    } catch {
      finish(false);
    }
  });
}

let probed: Promise<RecordingType | null> | null = null;

/**
 * The first type of `OVERLAY_RECORDING_TYPES` that the recorder takes and that really records,
 * or null. The probes run once per page load; later downloads reuse the answer.
 */
export function findRecordingType(
  probe: (type: RecordingType) => Promise<boolean> = probeRecording,
): Promise<RecordingType | null> {
  probed ??= (async () => {
    for (const type of OVERLAY_RECORDING_TYPES) {
      if (recorderTakes(type) && (await probe(type))) return type;
    }
    return null;
  })();
  return probed;
}

/** Forgets the probes' answer, so the next download probes again. */
export function forgetRecordingProbe(): void {
  probed = null;
}

// "mp4" for the MP4 types, else "webm"; the type without its codecs is the file's type.
export function recordingFile(type: RecordingType): { extension: 'mp4' | 'webm'; mime: string } {
  return {
    extension: type.startsWith('video/mp4') ? 'mp4' : 'webm',
    mime: type.split(';')[0]!,
  };
}
