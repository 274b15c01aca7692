import { render } from '@testing-library/svelte';
import { describe, expect, it } from 'vitest';
import ChatMarkup from './chat-markup.svelte';
import { parseMarkup, type MarkupBlock } from './markup';

const text = (t: string) => ({ kind: 'text' as const, text: t });
const bold = (t: string) => ({ kind: 'bold' as const, text: t });
const code = (t: string) => ({ kind: 'code' as const, text: t });

describe('chat markup', () => {
  const cases: [string, string, MarkupBlock[]][] = [
    [
      'a bulleted line then a numbered line make two lists of one item',
      '- one\n1. two',
      [
        { kind: 'bullets', items: [[text('one')]] },
        { kind: 'numbers', items: [[text('two')]] },
      ],
    ],
    [
      'bold and inline code in one line',
      'Use **bold** and `code` here',
      [
        {
          kind: 'paragraph',
          spans: [text('Use '), bold('bold'), text(' and '), code('code'), text(' here')],
        },
      ],
    ],
    [
      'four number signs make a plain line',
      '#### Not a heading',
      [{ kind: 'paragraph', spans: [text('#### Not a heading')] }],
    ],
    [
      'a heading stands alone between paragraph lines',
      'a\n## Title\nb',
      [
        { kind: 'paragraph', spans: [text('a')] },
        { kind: 'heading', spans: [text('Title')] },
        { kind: 'paragraph', spans: [text('b')] },
      ],
    ],
    [
      'paragraph lines keep their breaks, CR LF included, and bold spans them',
      'one **two\r\nthree** four\n\nnext',
      [
        { kind: 'paragraph', spans: [text('one '), bold('two\nthree'), text(' four')] },
        { kind: 'paragraph', spans: [text('next')] },
      ],
    ],
    [
      'a paragraph line ends a list; "*" and ")" items',
      '* a\n  * b\nafter\n2) c',
      [
        { kind: 'bullets', items: [[text('a')], [text('b')]] },
        { kind: 'paragraph', spans: [text('after')] },
        { kind: 'numbers', items: [[text('c')]] },
      ],
    ],
    [
      'the shortest bold stretch, unclosed markers stay',
      '**a** b **c** `d',
      [{ kind: 'paragraph', spans: [bold('a'), text(' b '), bold('c'), text(' `d')] }],
    ],
    ['a dash without text is a paragraph line', '-\n-x', [{ kind: 'paragraph', spans: [text('-\n-x')] }]],
  ];
  it.each(cases)('%s', (_name, content, blocks) => {
    expect(parseMarkup(content)).toEqual(blocks);
  });

  it('shows tags as text and makes no element of them', () => {
    const { container } = render(ChatMarkup, { content: '<b>x</b><img src=y> and **bold**' });
    expect(container.textContent).toContain('<b>x</b><img src=y> and bold');
    expect(container.querySelector('img, b')).toBeNull();
    expect(container.querySelector('strong')?.textContent).toBe('bold');
  });
});
