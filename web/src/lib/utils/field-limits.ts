// The longest texts, in characters, that the forms accept.

export const FIELD_LIMITS = {
  horseName: 60,
  horseUeln: 15,
  horseMicrochip: 15,
  horseOwnerName: 100,
  horseDisease: 200,
  horseDescription: 2000,
  diaryField: 1000,
  documentName: 160,
  email: 100,
  emailOrUsername: 255,
  username: 50,
  personName: 50,
  horseOfTheWeekNotes: 500,
  notificationTitle: 200,
  notificationMessage: 500,
} as const;

export type FieldLimitKey = keyof typeof FIELD_LIMITS;
