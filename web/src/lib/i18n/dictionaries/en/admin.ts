import type { Dictionary } from '../../dictionary';

export default {
  admin: {
    title: 'Admin',
    users: {
      search: 'Search by name, username, email or user ID',
      searchButton: 'Search',
      sort: 'Sort by',
      newest: 'Newest accounts',
      lastLogin: 'Last login',
      refresh: 'Refresh',
      apiUpdateRequired: 'User management requires the latest Pelmora API deployment.',
      accessRequired: 'Administrator access is required to view users.',
      loadError: 'Couldn’t load users. Try refreshing.',
      results: 'Showing {first}–{last} of {total} users',
      joined: 'Joined',
      usage: 'Horses {horses} · Analyses {analyses}',
    },
    selectHorse: {
      title: 'Select Horse of the Week',
      description: 'Choose a horse and week for selection',
    },
    form: {
      horseId: 'Horse ID (GUID)',
      weekStartDate: 'Week Start Date (Monday)',
      notes: 'Notes (Optional)',
      notesPlaceholder: 'Add notes...',
    },
    requirements: {
      title: 'Requirements',
      item1: 'Horse must have a profile image',
      item2: 'Owner must have a profile image',
      item3: 'Selection saved as snapshot',
    },
    buttons: {
      reset: 'Reset',
      select: 'Select Horse',
      selecting: 'Selecting...',
    },
    errors: {
      horseIdRequired: 'Horse ID is required',
      invalidGuid: 'Invalid GUID format',
      weekDateRequired: 'Week start date is required',
      fixErrors: 'Please fix the form errors',
      failed: 'Failed to select horse',
    },
    success: {
      selected: 'Horse selected for week {week}',
    },
  },
} satisfies Dictionary;
