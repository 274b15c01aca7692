// The chat image cache: the photos of chat messages, kept in `ai-chat-images` of the application
// data directory for 30 days, with an index from message id to its images. The index is read once
// per run and written whole after every change; the cache coordinator trims and clears it through
// its partition (`./partition`).

import { base64ToBytes } from '$lib/native/bytes';
import { convertFileSrc } from '$lib/native/core';
import { BaseDirectory, exists, mkdir, readTextFile, remove } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import { CACHE_BUDGETS, CACHE_CLEANUP_TARGET } from '$lib/services/cache';
import { writeBytesAtomically, writeTextAtomically } from '$lib/utils/atomic-write';

export const CHAT_IMAGES_FOLDER = 'ai-chat-images';
export const CHAT_IMAGES_INDEX = '_index.json';
export const CHAT_IMAGE_LIFETIME_MS = 2_592_000_000;
export const CHAT_IMAGE_MAX_FILES = 120;
const BUDGET = CACHE_BUDGETS.disk.chatImages;
const TRIM_TARGET = BUDGET * CACHE_CLEANUP_TARGET;

export interface ChatImageRecord {
  localPath: string;
  size: number;
  createdAt: number;
  lastAccessedAt: number;
  expiresAt: number;
}

type ChatImageIndex = Map<string, ChatImageRecord[]>;

let loading: Promise<ChatImageIndex> | null = null;
let folderPath = '';

async function readIndex(): Promise<ChatImageIndex> {
  folderPath = await join(await appDataDir(), CHAT_IMAGES_FOLDER);
  if (!(await exists(CHAT_IMAGES_FOLDER, { baseDir: BaseDirectory.AppData }))) {
    await mkdir(CHAT_IMAGES_FOLDER, { baseDir: BaseDirectory.AppData, recursive: true });
  }
  const index: ChatImageIndex = new Map();
  try {
    const stored = JSON.parse(await readTextFile(await join(folderPath, CHAT_IMAGES_INDEX))) as unknown;
    if (stored && typeof stored === 'object' && !Array.isArray(stored)) {
      for (const [messageId, images] of Object.entries(stored)) {
        if (Array.isArray(images)) index.set(messageId, images as ChatImageRecord[]);
      }
    }
  } catch {
    // A missing or damaged index starts empty; the pruning below forgets nothing that is lost.
  }
  await prune(index);
  await writeIndex(index);
  return index;
}

// Shared by concurrent first callers; a failure (no folder) lets a later call try again.
function loadIndex(): Promise<ChatImageIndex> {
  loading ??= readIndex().catch((error: unknown) => {
    loading = null;
    throw error;
  });
  return loading;
}

async function writeIndex(index: ChatImageIndex): Promise<void> {
  const path = await join(folderPath, CHAT_IMAGES_INDEX);
  await writeTextAtomically(path, JSON.stringify(Object.fromEntries(index)));
}

async function deleteImage(image: ChatImageRecord): Promise<void> {
  try {
    if (await exists(image.localPath)) await remove(image.localPath);
  } catch (error) {
    console.warn('Could not remove an expired AI chat image', error);
  }
}

async function prune(index: ChatImageIndex): Promise<void> {
  const now = Date.now();
  for (const [messageId, images] of [...index]) {
    const kept: ChatImageRecord[] = [];
    for (const image of images) {
      if (image.expiresAt > now && (await exists(image.localPath))) kept.push(image);
      else await deleteImage(image);
    }
    if (kept.length > 0) index.set(messageId, kept);
    else index.delete(messageId);
  }

  const all = [...index].flatMap(([messageId, images]) => images.map((image) => ({ messageId, image })));
  let total = all.reduce((sum, { image }) => sum + image.size, 0);
  let count = all.length;
  if (total <= BUDGET && count <= CHAT_IMAGE_MAX_FILES) return;
  all.sort((a, b) => a.image.lastAccessedAt - b.image.lastAccessedAt);
  for (const { messageId, image } of all) {
    if (total <= TRIM_TARGET && count <= CHAT_IMAGE_MAX_FILES) break;
    await deleteImage(image);
    total -= image.size;
    count -= 1;
    const rest = (index.get(messageId) ?? []).filter((other) => other !== image);
    if (rest.length > 0) index.set(messageId, rest);
    else index.delete(messageId);
  }
}

/** The bytes of a base64 data URL, or null for any other text. */
function dataUrlBytes(url: string): Uint8Array | null {
  const comma = url.indexOf(',');
  if (comma < 0 || !url.slice(0, comma).includes(';base64')) return null;
  try {
    return base64ToBytes(url.slice(comma + 1));
  } catch {
    return null;
  }
}

const safeName = (messageId: string): string => messageId.replace(/[^A-Za-z0-9_-]/g, '_');

/** Replaces the message's stored images with these; answers the web-view URLs of those written. */
export async function saveChatImages(messageId: string, dataUrls: readonly string[]): Promise<string[]> {
  const index = await loadIndex();
  for (const image of index.get(messageId) ?? []) await deleteImage(image);
  index.delete(messageId);

  const written: ChatImageRecord[] = [];
  for (const [position, url] of dataUrls.entries()) {
    const bytes = dataUrlBytes(url);
    if (!bytes) continue;
    const localPath = await join(folderPath, `${safeName(messageId)}_${position}.jpg`);
    await writeBytesAtomically(localPath, bytes);
    const now = Date.now();
    written.push({
      localPath,
      size: bytes.length,
      createdAt: now,
      lastAccessedAt: now,
      expiresAt: now + CHAT_IMAGE_LIFETIME_MS,
    });
  }
  if (written.length > 0) index.set(messageId, written);
  await prune(index);
  await writeIndex(index);
  return (index.get(messageId) ?? []).map((image) => convertFileSrc(image.localPath));
}

/** The web-view URLs of the message's stored images, which count as read now. */
export async function getChatImages(messageId: string): Promise<string[]> {
  const index = await loadIndex();
  const images = index.get(messageId) ?? [];
  if (images.length === 0) return [];
  const now = Date.now();
  for (const image of images) image.lastAccessedAt = now;
  await writeIndex(index);
  return images.map((image) => convertFileSrc(image.localPath));
}

export async function cleanupChatImageCache(): Promise<void> {
  const index = await loadIndex();
  await prune(index);
  await writeIndex(index);
}

export async function clearChatImageCache(): Promise<void> {
  const index = await loadIndex();
  for (const images of index.values()) for (const image of images) await deleteImage(image);
  index.clear();
  await writeIndex(index);
}

export async function getChatImageCacheStats(): Promise<{ totalSize: number; totalFiles: number }> {
  const images = [...(await loadIndex()).values()].flat();
  return { totalSize: images.reduce((sum, image) => sum + image.size, 0), totalFiles: images.length };
}

/** Forgets the loaded index, as a new run of the interface would; for tests. */
export function forgetChatImageIndexForTests(): void {
  loading = null;
}
