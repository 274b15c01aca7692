// The application's own native commands by their native name, with the arguments they take and the
// JSON they answer. Keys of arguments and results are camelCase, as the native side writes them.
// A module that adds a command adds its entry here and a camelCase wrapper beside it.

import type { Channel } from './core';
import type { FrameExtractOpts, FrameValidationResult, ValidationProgress } from './video';

export interface Commands {
  take_pending_native_crash: { args: Record<string, never>; result: unknown };
  validate_video_frames: {
    args: { path: string; opts: FrameExtractOpts; onProgress: Channel<ValidationProgress> };
    result: FrameValidationResult;
  };
}

export type CommandName = keyof Commands;
export type CommandArgs<K extends CommandName> = Commands[K]['args'];
export type CommandResult<K extends CommandName> = Commands[K]['result'];
