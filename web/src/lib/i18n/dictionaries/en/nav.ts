import type { Dictionary } from '../../dictionary';

export default {
  nav: {
    btnNewChat: 'New chat',
    btnAddFiles: 'Add files',
    btnNewAnalysis: 'New analysis',
    analyzingVideo: 'Analyzing video...',
    toggleSidebar: 'Toggle Sidebar',
    toggleTheme: 'Toggle theme',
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
      view: 'View',
      horse: 'Horse',
      remove: 'Remove notification',
      timeAgo: {
        daysAgo: '{count}d ago',
        hoursAgo: '{count}h ago',
        minutesAgo: '{count}m ago',
        justNow: 'Just now',
      },
    },
    accountMenu: {
      title: 'Account',
    },
  },
} satisfies Dictionary;
