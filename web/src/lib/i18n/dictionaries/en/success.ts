import type { Dictionary } from '../../dictionary';

export default {
  success: {
    entryAdded: 'Entry added successfully',
    entryUpdated: 'Entry updated successfully',
    horseUpdated: 'Horse updated successfully',
    emailChangedDetailed: 'Email address changed successfully! You can now log in with your new email.',
    profileUpdated: 'Profile updated successfully',
    passwordChanged: 'Password changed successfully',
    entryDeleted: 'Entry deleted successfully',
  },
} satisfies Dictionary;
