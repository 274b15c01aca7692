// The backend calls that create or change a sign-in.

export * from './account';
export * from './email-links';
export * from './sign-in';
