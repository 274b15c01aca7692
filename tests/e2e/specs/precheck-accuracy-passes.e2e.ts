import { checkLabelledClips } from '../harness/precheck-accuracy.ts';

// The pre-check on the labelled clips of a sound recording: two passes, one each way, found through
// gaps, hiding and sparse key frames, with the pair chosen as the segment.
checkLabelledClips('pre-check accuracy on clips of two passes', (clip) => clip.headline === 'bothDirectionsDetected');
