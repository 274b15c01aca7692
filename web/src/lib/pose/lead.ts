// How far ahead of the media clock the drawn row must be for the points to sit on the picture that
// is on screen. Each web view presents video with its own delay, so part of the lead depends on the
// platform, decided from the user agent.

export type LeadPlatform = 'macos-webkit' | 'other-webkit' | 'windows-chromium' | 'other';

export interface LeadSettings {
  platform: LeadPlatform;
  // In WebKit the platform lead stands for the presentation latency, which is not measured there.
  webkitFamily: boolean;
  // The stored override in ms; null when none is set.
  overrideMs: number | null;
}

export const LEAD_OVERRIDE_KEY = 'pelmora.poseOverlayLeadMs';

// Fixed leads in ms; Windows Chromium leads by one display frame instead.
export const PLATFORM_LEAD_MS = { 'macos-webkit': -10, 'other-webkit': 25, other: 0 } as const;

const CHROMIUM = /Chrome|Chromium|Edg\//;

export function isWebKitFamily(userAgent: string): boolean {
  return (
    /iPhone|iPad|iPod/.test(userAgent) || (userAgent.includes('AppleWebKit') && !CHROMIUM.test(userAgent))
  );
}

// An iPad asks for desktop pages with a Mac agent; its touch points tell it apart.
export function leadPlatform(userAgent: string, maxTouchPoints: number): LeadPlatform {
  const webkit = isWebKitFamily(userAgent);
  if (webkit && userAgent.includes('Macintosh') && maxTouchPoints <= 1) return 'macos-webkit';
  if (webkit) return 'other-webkit';
  if (userAgent.includes('Windows') && CHROMIUM.test(userAgent)) return 'windows-chromium';
  return 'other';
}

// The override is for tuning on a device: any finite number, 0 included, replaces the platform lead.
export function parseLeadOverride(stored: string | null): number | null {
  if (stored === null || stored.trim() === '') return null;
  const value = Number(stored);
  return Number.isFinite(value) ? value : null;
}

export function readLeadSettings(
  userAgent: string,
  maxTouchPoints: number,
  stored: string | null,
): LeadSettings {
  return {
    platform: leadPlatform(userAgent, maxTouchPoints),
    webkitFamily: isWebKitFamily(userAgent),
    overrideMs: parseLeadOverride(stored),
  };
}

export function platformLeadMs(platform: LeadPlatform, frameIntervalMs: number): number {
  return platform === 'windows-chromium' ? frameIntervalMs : PLATFORM_LEAD_MS[platform];
}

// Lead = the measured presentation latency (one display frame until measured) plus the stored
// override or the platform lead.
export function leadMs(settings: LeadSettings, latencyMs: number, frameIntervalMs: number): number {
  const latency = latencyMs >= 0 ? latencyMs : frameIntervalMs;
  return latency + (settings.overrideMs ?? platformLeadMs(settings.platform, frameIntervalMs));
}

let settingsOfThisRun: LeadSettings | undefined;

// Read once per application run: a changed override takes effect at the next start.
export function leadSettingsOfThisRun(): LeadSettings {
  settingsOfThisRun ??= readLeadSettings(
    navigator.userAgent,
    navigator.maxTouchPoints ?? 0,
    localStorage.getItem(LEAD_OVERRIDE_KEY),
  );
  return settingsOfThisRun;
}
