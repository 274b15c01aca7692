import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { clearMocks } from '$lib/native/mock';
import { FakeFiles, joinPaths, FAKE_BASE_DIRS } from '$lib/native/testing/fake-files';
import { fakeNative, nativeFailure } from '$lib/native/testing/fake-native';
import { writeLocalPicture } from './local-files';

const folder = joinPaths(FAKE_BASE_DIRS.AppData, 'horse-images');
const OLD = new Uint8Array([1, 2, 3, 4, 5, 6]);
const NEW = new Uint8Array([9, 8, 7, 6, 5, 4, 3, 2]);

let files: FakeFiles;
// When set, a write stores part of its bytes and then fails, as a full disk does.
let diskFull: boolean;

beforeEach(() => {
  files = new FakeFiles({ [`${folder}/horse-h1.jpg`]: OLD });
  diskFull = false;
  const commands = files.commands();
  const write = commands['plugin:fs|write_file']!;
  fakeNative({
    commands: {
      ...commands,
      'plugin:fs|write_file': async (args) => {
        if (!diskFull) return write(args);
        const data = String(args.data);
        await write({ ...args, data: data.slice(0, 4) });
        return nativeFailure('No space left on device (os error 28)');
      },
    },
  });
});
afterEach(() => clearMocks());

describe('writeLocalPicture', () => {
  it('replaces the picture, making its folder, and leaves no other file', async () => {
    await writeLocalPicture('horse-images/horse-h1.jpg', NEW);
    await writeLocalPicture('profile-images/user-u1.jpg', OLD);
    expect(files.files.get(`${folder}/horse-h1.jpg`)?.bytes).toEqual(NEW);
    expect(files.list(folder)).toEqual(['horse-h1.jpg']);
    expect(files.list(joinPaths(FAKE_BASE_DIRS.AppData, 'profile-images'))).toEqual(['user-u1.jpg']);
  });

  it('leaves the previous picture whole, and no other file, when a write fails halfway', async () => {
    diskFull = true;
    await expect(writeLocalPicture('horse-images/horse-h1.jpg', NEW)).rejects.toThrow(
      'No space left on device (os error 28)',
    );
    expect(files.files.get(`${folder}/horse-h1.jpg`)?.bytes).toEqual(OLD);
    expect(files.list(folder)).toEqual(['horse-h1.jpg']);
  });
});
