// File paths name the user's folders, so every text that the funnel sends has them replaced. A
// path to a video may hold spaces; it is recognised by its extension first. Any other run that
// starts with "/" is then taken as a path up to the next blank or quote.

const videoPath = /(?:file:\/\/)?\/[^"'`\r\n]*?\.(?:mov|mp4|m4v|webm|avi|mkv)\b/gi;
const otherPath = /(?:file:\/\/)?\/[^\s"'`]+/g;

export const PATH_PLACEHOLDER = '<path>';

export function replacePaths(text: string): string {
  return text.replace(videoPath, PATH_PLACEHOLDER).replace(otherPath, PATH_PLACEHOLDER);
}
