import { describe, expect, it } from 'vitest';
import { describeAnalysisError, extractAnalysisErrorCode } from './errors';

describe('extractAnalysisErrorCode', () => {
  it.each([
    [['Analysis failed: E_PASS_SINGLE (one pass)'], 'E_PASS_SINGLE'],
    [['The video is too dark to see anything'], 'E_VIDEO_TOO_DARK'],
    [['the video is too dark to see anything'], undefined],
    [["We could not tell the horse's left and right legs apart"], 'E_PASS_LEGS_UNCLEAR'],
    [['', null, 'no code here', 'E_UPLOAD_EMPTY'], 'E_UPLOAD_EMPTY'],
    [['The horse stops during a pass', 'E_VIDEO_FPS_LOW'], 'E_PASS_HORSE_STOPPED'],
    [['xE_PASS_SINGLE'], undefined],
    [[], undefined],
  ])('%j answers %s', (texts, code) => {
    expect(extractAnalysisErrorCode(...texts)).toBe(code);
  });
});

describe('describeAnalysisError', () => {
  const dictionary: Record<string, string> = {
    'analysisDetails.errorCodes.E_PASS_SINGLE': 'Only one pass was detected.',
    'analysisDetails.errorCodes.E_EMPTY': '',
  };
  const translate = (key: string) => dictionary[key] ?? key;

  it.each([
    [['E_PASS_SINGLE: one pass'], 'Only one pass was detected.'],
    [['', 'E_UNKNOWN_THING happened'], 'E_UNKNOWN_THING happened'],
    [['E_EMPTY'], 'E_EMPTY'],
    [['plain failure'], 'plain failure'],
    [['', null], undefined],
  ])('%j answers %s', (texts, text) => {
    expect(describeAnalysisError(translate, ...texts)).toBe(text);
  });
});
