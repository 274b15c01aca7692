// Downloaded videos are named after the moment they were made, in UTC, so that names sort in the
// order the files were made wherever the user is.

const two = (value: number): string => String(value).padStart(2, '0');

// "pelmora_" with the date and time as YYYYMMDD_HHMM, then the extension.
export function downloadFileName(extension: string, now: Date = new Date()): string {
  const date = `${now.getUTCFullYear()}${two(now.getUTCMonth() + 1)}${two(now.getUTCDate())}`;
  return `pelmora_${date}_${two(now.getUTCHours())}${two(now.getUTCMinutes())}.${extension}`;
}
