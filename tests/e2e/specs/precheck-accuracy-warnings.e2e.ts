import { checkLabelledClips } from '../harness/precheck-accuracy.ts';

// The pre-check on the labelled clips that it warns about: the warning that heads the list, the
// passes found, and the segment proposed (or none).
checkLabelledClips('pre-check accuracy on clips with a warning', (clip) => clip.headline !== 'bothDirectionsDetected');
