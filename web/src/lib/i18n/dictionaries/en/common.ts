import type { Dictionary } from '../../dictionary';

export default {
  common: {
    her: 'her',
    his: 'his',
    name: 'Name',
    cancel: 'Cancel',
    login: 'Login',
    selectLanguage: 'Select language',
    interfaceReady: 'The interface is up and running.',
    select: 'Select',
    na: 'N/A',
    save: 'Save',
    saving: 'Saving...',
    delete: 'Delete',
    deleting: 'Deleting...',
    previous: 'Previous',
    next: 'Next',
    search: 'Search...',
    noMatches: 'No matches',
    selectOption: 'Select an option',
    back: 'Back',
    remove: 'Remove',
    offlineMessage:
      "You're offline. Some things won't work, and what you change is sent when you're back online.",
    noInternetMessage:
      "You're on a network, but it isn't reaching the internet. Check your Wi-Fi or mobile data: what you change is sent when the connection is back.",
    serverDownMessage:
      "Pelmora can't be reached right now. Your connection is fine: the problem is on our side, and what you change is sent as soon as it's back.",
    serverSlowMessage:
      'Pelmora is answering slowly right now. Your connection is fine: what you change is sent as soon as possible.',
    checking: 'Checking...',
    close: 'Close',
    loading: 'Loading...',
    splashOffline: "You're offline. Connect to the internet and try again.",
    splashNoInternet:
      "Your connection isn't reaching the internet. Check your Wi-Fi or mobile data and try again.",
    splashServerDown:
      "Pelmora's server isn't answering. Your connection is fine: please try again in a few minutes.",
    splashServerSlow:
      "Pelmora's server is answering slowly. Your connection is fine: it may take a little longer.",
    retry: 'Retry',
    error: 'Error',
    backToHome: 'Back to Home',
    profile: 'Profile',
    edit: 'Edit',
    deleteAccount: 'Delete Account',
    email: 'Email',
    statusLabels: {
      active: 'Active',
      inactive: 'Inactive',
    },
    users: 'Users',
    from: 'From',
    to: 'To',
    pickDate: 'Pick a date',
    add: 'Add',
    update: 'Update',
    created: 'Created',
    updated: 'Updated',
  },
} satisfies Dictionary;
