import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Horse data not loaded',
    videoEditorLoadFailed: 'Failed to load video editor',
    videoSaveFailed: 'Failed to save processed video',
    generic: 'An error occurred',
    saveFailed: 'Failed to save entry',
    usernameRequired: 'Username is required',
    usernameLength: 'Username cannot exceed 50 characters',
    firstNameLength: 'First name cannot exceed 100 characters',
    lastNameLength: 'Last name cannot exceed 100 characters',
    usernameTaken: 'Username is already taken or invalid',
    invalidRequest: 'Invalid request. Please check your input.',
    unauthorized: 'Unauthorized',
    updateFailed: 'Failed to update user information. Please try again.',
    fileUpload: "The image couldn't be read. Please choose another file.",
    required: 'is required',
    forbidden: "You don't have permission to do this.",
    notFound: 'It was already gone.',
    deleteFailed: 'Failed to delete entry. Please try again.',
  },
} satisfies Dictionary;
