// The light markup of chat texts: paragraphs, headings, bulleted and numbered lists, bold and inline
// code. It is read into plain records that the component shows as text nodes; nothing in a message
// ever becomes markup of the page.

export type InlineSpan = { kind: 'text' | 'bold' | 'code'; text: string };

export type MarkupBlock =
  | { kind: 'paragraph'; spans: InlineSpan[] }
  | { kind: 'heading'; spans: InlineSpan[] }
  | { kind: 'bullets' | 'numbers'; items: InlineSpan[][] };

const BULLET = /^\s*[-*]\s+(\S.*)$/;
const NUMBERED = /^\s*\d+[.)]\s+(\S.*)$/;
const HEADING = /^\s*#{1,3}\s+(\S.*)$/;
// The shortest stretch between double asterisks, across line breaks; code has no backtick inside.
const INLINE = /\*\*([\s\S]+?)\*\*|`([^`]+)`/g;

export function parseInline(text: string): InlineSpan[] {
  const spans: InlineSpan[] = [];
  let last = 0;
  for (const match of text.matchAll(INLINE)) {
    if (match.index > last) spans.push({ kind: 'text', text: text.slice(last, match.index) });
    if (match[1] !== undefined) spans.push({ kind: 'bold', text: match[1] });
    else spans.push({ kind: 'code', text: match[2] ?? '' });
    last = match.index + match[0].length;
  }
  if (last < text.length) spans.push({ kind: 'text', text: text.slice(last) });
  return spans;
}

export function parseMarkup(content: string): MarkupBlock[] {
  const blocks: MarkupBlock[] = [];
  let paragraph: string[] | null = null;
  let list: { kind: 'bullets' | 'numbers'; items: InlineSpan[][] } | null = null;

  const endParagraph = () => {
    if (paragraph) blocks.push({ kind: 'paragraph', spans: parseInline(paragraph.join('\n')) });
    paragraph = null;
  };
  const endList = () => {
    if (list) blocks.push(list);
    list = null;
  };
  const addItem = (kind: 'bullets' | 'numbers', text: string) => {
    endParagraph();
    if (list?.kind !== kind) endList();
    list ??= { kind, items: [] };
    list.items.push(parseInline(text));
  };

  for (const line of content.replace(/\r\n/g, '\n').split('\n')) {
    const bullet = BULLET.exec(line);
    const numbered = bullet ? null : NUMBERED.exec(line);
    const heading = bullet || numbered ? null : HEADING.exec(line);
    if (bullet) addItem('bullets', bullet[1] ?? '');
    else if (numbered) addItem('numbers', numbered[1] ?? '');
    else if (heading) {
      endParagraph();
      endList();
      blocks.push({ kind: 'heading', spans: parseInline(heading[1] ?? '') });
    } else if (line.trim() === '') {
      endParagraph();
      endList();
    } else {
      endList();
      (paragraph ??= []).push(line);
    }
  }
  endParagraph();
  endList();
  return blocks;
}
