import { describe, expect, it } from 'vitest';
import {
  LEAD_OVERRIDE_KEY,
  leadMs,
  leadPlatform,
  leadSettingsOfThisRun,
  parseLeadOverride,
  readLeadSettings,
  type LeadSettings,
} from './lead';

const agents = {
  mac: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko)',
  iPhone:
    'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile',
  linuxWebKit:
    'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Safari/605.1.15',
  windowsChrome:
    'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0.0.0 Safari/537.36',
  windowsEdge:
    'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Safari/537.36 Edg/130.0.0.0',
  macChrome:
    'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0',
  firefox: 'Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0',
};

describe('platform lead', () => {
  it.each([
    ['mac', 0, 'macos-webkit'],
    ['mac', 1, 'macos-webkit'],
    // An iPad asking for desktop pages.
    ['mac', 5, 'other-webkit'],
    ['iPhone', 5, 'other-webkit'],
    ['linuxWebKit', 0, 'other-webkit'],
    ['windowsChrome', 0, 'windows-chromium'],
    ['windowsEdge', 0, 'windows-chromium'],
    ['macChrome', 0, 'other'],
    ['firefox', 0, 'other'],
  ] as const)('%s with %s touch points takes the %s row', (agent, touchPoints, platform) => {
    expect(leadPlatform(agents[agent], touchPoints)).toBe(platform);
  });

  const h = 16;
  it.each([
    // platform, stored override, measured latency (-1: none), lead
    ['macos-webkit', null, -1, h - 10],
    ['other-webkit', null, -1, h + 25],
    ['windows-chromium', null, 8, 8 + h],
    ['other', null, 12, 12],
    ['other-webkit', 0, -1, h],
    ['macos-webkit', 40, 5, 45],
  ] as const)('%s with override %s and latency %s leads by %s ms', (platform, overrideMs, latency, lead) => {
    const settings: LeadSettings = { platform, webkitFamily: platform.endsWith('webkit'), overrideMs };
    expect(leadMs(settings, latency, h)).toBe(lead);
  });

  it.each([
    ['0', 0],
    ['-12.5', -12.5],
    ['abc', null],
    ['', null],
    ['Infinity', null],
    [null, null],
  ])('reads the stored override %j as %s', (stored, value) => {
    expect(parseLeadOverride(stored)).toBe(value);
  });

  it('tells WebKit, whose display times are not measured, from the rest', () => {
    expect(readLeadSettings(agents.linuxWebKit, 0, '7')).toEqual({
      platform: 'other-webkit',
      webkitFamily: true,
      overrideMs: 7,
    });
    expect(readLeadSettings(agents.windowsChrome, 0, null).webkitFamily).toBe(false);
  });

  it('reads the stored override once per run', () => {
    expect(LEAD_OVERRIDE_KEY).toBe('pelmora.poseOverlayLeadMs');
    localStorage.setItem(LEAD_OVERRIDE_KEY, '5');
    const settings = leadSettingsOfThisRun();
    localStorage.setItem(LEAD_OVERRIDE_KEY, '9');
    expect(leadSettingsOfThisRun()).toBe(settings);
    expect(settings.overrideMs).toBe(5);
    localStorage.removeItem(LEAD_OVERRIDE_KEY);
  });
});
