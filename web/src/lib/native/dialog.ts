// The system's file and message dialogs. A file the user picks may then be read through the
// file-system plug-in for the rest of the run.

import { invokePlugin } from './core';

export interface DialogFilter {
  name: string;
  /** Bare extensions without a dot ("mp4"); "*" admits every file. */
  extensions: string[];
}

export interface OpenDialogOptions {
  title?: string;
  multiple?: boolean;
  directory?: boolean;
  filters?: DialogFilter[];
  /** The folder shown first. */
  defaultPath?: string;
}

export interface SaveDialogOptions {
  title?: string;
  filters?: DialogFilter[];
  /** A proposed file name, or a path whose folder is shown and whose name is proposed. */
  defaultPath?: string;
}

export type MessageKind = 'info' | 'warning' | 'error';

export interface MessageOptions {
  title?: string;
  kind?: MessageKind;
  okLabel?: string;
  cancelLabel?: string;
}

/** Answers null when the user cancels; the chosen paths as a list when `multiple` is set. */
export function open(options: OpenDialogOptions & { multiple: true }): Promise<string[] | null>;
export function open(options?: OpenDialogOptions & { multiple?: false }): Promise<string | null>;
export function open(options: OpenDialogOptions = {}): Promise<string | string[] | null> {
  return invokePlugin<string | string[] | null>('dialog', 'open', { options });
}

/** Answers null when the user cancels. */
export function save(options: SaveDialogOptions = {}): Promise<string | null> {
  return invokePlugin<string | null>('dialog', 'save', { options });
}

/** Shows a message with one button and resolves when it is closed. */
export async function message(text: string, options: MessageOptions = {}): Promise<void> {
  await invokePlugin<boolean>('dialog', 'message', { message: text, ...options, buttons: 'Ok' });
}

/** OK and Cancel: whether the user chose OK. */
export function confirm(text: string, options: MessageOptions = {}): Promise<boolean> {
  return invokePlugin<boolean>('dialog', 'message', { message: text, ...options, buttons: 'OkCancel' });
}

/** Yes and No: whether the user chose Yes. */
export function ask(text: string, options: MessageOptions = {}): Promise<boolean> {
  return invokePlugin<boolean>('dialog', 'message', { message: text, ...options, buttons: 'YesNo' });
}
