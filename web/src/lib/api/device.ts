// What the device tells the backend about itself: the platform, its version and the application's
// version, read once per page load.

import { getVersion } from '$lib/native/app';
import { platform, version } from '$lib/native/os';

export interface DeviceInfo {
  platform: string;
  osVersion: string;
  appVersion: string;
}

const platformNames: Record<string, string> = {
  windows: 'desktop-windows',
  macos: 'desktop-macos',
  linux: 'desktop-linux',
  ios: 'mobile-ios',
  android: 'mobile-android',
};

let cached: Promise<DeviceInfo> | undefined;

async function readDeviceInfo(): Promise<DeviceInfo> {
  const info: DeviceInfo = { platform: 'desktop', osVersion: '', appVersion: '' };
  try {
    const name: string = await platform();
    info.platform = platformNames[name] ?? `desktop-${name}`;
    info.osVersion = await version();
  } catch {
    // What was read stays; a failed version leaves the platform in place.
  }
  try {
    info.appVersion = await getVersion();
  } catch {
    // Unknown version: the header is left out.
  }
  return info;
}

/** The device record; read at the first call and kept for the page's life, failures included. */
export function getDeviceInfo(): Promise<DeviceInfo> {
  cached ??= readDeviceInfo();
  return cached;
}

/** X-App-Version and X-App-Platform, each when known; empty when they cannot be read. */
export async function getAppHeaders(): Promise<Record<string, string>> {
  try {
    const info = await getDeviceInfo();
    const headers: Record<string, string> = {};
    if (info.appVersion) headers['X-App-Version'] = info.appVersion;
    if (info.platform) headers['X-App-Platform'] = info.platform;
    return headers;
  } catch {
    return {};
  }
}

/** Forgets the record; for tests. */
export function resetDeviceInfoForTests(): void {
  cached = undefined;
}
