import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Zoom',
    discard: 'Discard new photo',
    save: 'Save photo',
    edit: 'Change photo',
    remove: 'Remove photo',
  },
} satisfies Dictionary;
