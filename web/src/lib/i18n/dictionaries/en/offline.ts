import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: 'Video sent: the analysis has started',
  },
  notices: {
    webProcessEnded: 'The window had to be reloaded after a problem. Your data is safe.',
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
  },
  sync: {
    failedTitle: 'Not sent yet.',
    discardedForbidden:
      "A change was not saved because this account isn't allowed to make it (the horse may belong to another account or no longer be yours).",
    discardedGone: 'A change was not saved because the horse or entry no longer exists.',
    discardedInvalid: "A change couldn't be saved. Please make it again.",
    serverUnavailable:
      "Pelmora can't be reached right now. Everything is saved on this device: we'll try again in a moment.",
    genericError:
      "Something didn't go through. Everything is saved on this device: we'll try again in a moment.",
    dismiss: 'Dismiss',
  },
  common: {
    offlineMessage:
      "You're offline. Some things won't work, and what you change is sent when you're back online.",
    noInternetMessage:
      "You're on a network, but it isn't reaching the internet. Check your Wi-Fi or mobile data: what you change is sent when the connection is back.",
    serverDownMessage:
      "Pelmora can't be reached right now. Your connection is fine: the problem is on our side, and what you change is sent as soon as it's back.",
    serverSlowMessage:
      'Pelmora is answering slowly right now. Your connection is fine: what you change is sent as soon as possible.',
    checking: 'Checking...',
  },
} satisfies Dictionary;
