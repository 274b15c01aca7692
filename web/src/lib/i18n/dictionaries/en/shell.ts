import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'New chat',
    btnAddFiles: 'Add files',
    btnNewAnalysis: 'New analysis',
    analyzingVideo: 'Analyzing video...',
    profileMenu: {
      profile: 'Profile',
      settings: 'Settings',
      contact: 'Contact us',
      info: 'Info',
      logout: 'Logout',
    },
    notifications: {
      title: 'Notifications',
      markAllRead: 'Mark all read',
      noNotificationsTitle: 'No notifications yet',
      noNotificationsDescription: "When analysis events occur, they'll appear here",
      clearAll: 'Clear all notifications',
      horse: 'Horse',
      remove: 'Remove notification',
      timeAgo: {
        daysAgo: '{count}d ago',
        hoursAgo: '{count}h ago',
        minutesAgo: '{count}m ago',
        justNow: 'Just now',
      },
    },
  },
  sidebar: {
    home: 'Home',
    horses: 'Horses',
    analyses: 'Analyses',
    files: 'Files',
    calendar: 'Calendar',
    help: 'Help',
    admin: 'Admin',
  },
  imageCropper: {
    zoom: 'Zoom',
    discard: 'Discard new photo',
    save: 'Save photo',
    edit: 'Change photo',
    remove: 'Remove photo',
  },
  userProfile: {
    imageUploaded: 'Profile image uploaded successfully!',
    userNotFound: 'User not found. Please log in and try again.',
    imageUploadFailed: 'Failed to upload profile image. Please try again.',
    imageProcessFailed: 'Failed to process image. Please try again.',
    imageDeleted: 'Profile image deleted successfully!',
    imageDeleteFailed: 'Failed to delete profile image. Please try again.',
  },
  common: {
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
  },
  analysisWizard: {
    uploadingVideo: 'Sending the video… {percent}%',
  },
} satisfies Dictionary;
