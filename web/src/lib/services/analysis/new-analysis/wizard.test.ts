import { describe, expect, it } from 'vitest';
import { fileTypeOf, isOwnProcessedClip } from './wizard.svelte';

describe('the picked file and the prepared clip', () => {
  it.each([
    ['/home/ana/Videos/Trot.MOV', 'mov'],
    ['/home/ana/Videos/clip.final.mp4', 'mp4'],
    ['/home/ana/Videos/noextension', '/home/ana/videos/noextension'],
  ])('%s is of type %s', (path, type) => {
    expect(fileTypeOf(path)).toBe(type);
  });

  it.each([
    ['/data/app/temp_videos/processed_video_1734430000000.webm', true],
    ['/data/app/kept-videos/kv_1734430000000.mp4', false],
    ['/data/app/temp_videos/other.webm', false],
    ['/home/ana/Videos/processed_video_1.webm', false],
  ])("%s is the wizard's own clip: %s", (path, own) => {
    expect(isOwnProcessedClip(path)).toBe(own);
  });
});
