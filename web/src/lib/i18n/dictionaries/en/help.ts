import type { Dictionary } from '../../dictionary';

export default {
  help: {
    accountSettings: {
      title: 'User Profile',
      description: 'View or edit your profile information',
      loadingUserInfo: 'Loading user information...',
      notSet: 'Not set',
      image: {
        title: 'Profile Image',
      },
      basic: {
        title: 'Basic Information',
        username: 'Username',
        firstName: 'First Name',
        lastName: 'Last Name',
      },
      email: {
        title: 'Email Address',
      },
      security: {
        title: 'Security',
        password: 'Password',
        status: 'Account Status',
      },
      overview: {
        title: 'Account Overview',
      },
    },
  },
} satisfies Dictionary;
