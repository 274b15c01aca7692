export const chunk = 42;
