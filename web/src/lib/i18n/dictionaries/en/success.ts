import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Entry added successfully',
    entryUpdated: 'Entry updated successfully',
    horseUpdated: 'Horse updated successfully',
  },
} satisfies Dictionary;
