import type { Dictionary } from '../../dictionary';

export default {
  userProfile: {
    imageUploaded: 'Profile image uploaded successfully!',
    userNotFound: 'User not found. Please log in and try again.',
    imageUploadFailed: 'Failed to upload profile image. Please try again.',
    imageProcessFailed: 'Failed to process image. Please try again.',
    imageDeleted: 'Profile image deleted successfully!',
    imageDeleteFailed: 'Failed to delete profile image. Please try again.',
  },
} satisfies Dictionary;
