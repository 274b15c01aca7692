import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Finish signing in in the browser window that just opened.',
    shareFailed: "Couldn't share the horse. Try again.",
    revokeFailed: "Couldn't revoke the access. Try again.",
    transferFailed: "Couldn't start the transfer. Try again.",
    cancelTransferFailed: "Couldn't cancel the transfer. Try again.",
    webProcessEnded: 'The window had to be reloaded after a problem. Your data is safe.',
    offlineDataReset:
      'The offline copy of your data on this device was damaged. It has been set aside and a new one started: your horses and analyses load again from your account.',
    pending: '{count} to send',
    sendingVideos: 'Sending your videos…',
    sendingChanges: 'Saving your changes online…',
    videosFailed: "Videos that couldn't be sent: {count}",
    videosRetry: "Videos waiting to be sent: {count}. We'll try again in a moment.",
    waiting: 'Changes saved on this device, not online yet: {count}',
    removeFailed: 'Remove them',
    removeFailedConfirm: "Remove the videos that couldn't be sent? They will be deleted from this device.",
    sendNow: 'Send now',
    videoError: "A video couldn't be sent yet. It's saved on this device and we'll try again by ourselves.",
    retryFailed: "Couldn't restart the analysis. Try again in a moment.",
    noteSaveFailed: "Couldn't save the note. Try again.",
  },
} satisfies Dictionary;
