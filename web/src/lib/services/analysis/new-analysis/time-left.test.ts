import { describe, expect, it } from 'vitest';
import { timeLeftText } from './time-left';

const t = (key: string, params?: Record<string, string>) => `${key}:${JSON.stringify(params ?? {})}`;

describe('the time left', () => {
  it.each([
    { seconds: 91, text: 'analysisWizard.timeLeftMinutes:{"minutes":"2"}' },
    { seconds: 90, text: 'analysisWizard.timeLeftSeconds:{"seconds":"90"}' },
    { seconds: 2.1, text: 'analysisWizard.timeLeftSeconds:{"seconds":"3"}' },
    { seconds: 150, text: 'analysisWizard.timeLeftMinutes:{"minutes":"3"}' },
    { seconds: 0, text: null },
    { seconds: null, text: null },
  ])('$seconds s', ({ seconds, text }) => {
    expect(timeLeftText(t, seconds)).toBe(text);
  });
});
