import js from '@eslint/js';
import { defineConfig } from 'eslint/config';
import prettier from 'eslint-config-prettier';
import svelte from 'eslint-plugin-svelte';
import globals from 'globals';
import ts from 'typescript-eslint';
import svelteConfig from './svelte.config.js';

// The floors of src/lib, from the bottom (src/lib/README.md says what each holds). A module imports
// only from its own floor or below; src/routes, the pages, stand above them all. Names are the
// folders and the root files (without their extension) of src/lib.
export const FLOORS = [
  ['native', 'config'],
  ['api'],
  ['routes'],
  ['gait', 'i18n', 'pose', 'precheck', 'video-player'],
  ['actions', 'utils'],
  ['services', 'stores'],
  ['components'],
];

// Relative imports are matched at the exact depth of the importing file, so that a subfolder that
// happens to share a floor's name (components/pose) is not taken for that floor. No file of
// src/lib lies deeper than this; a test of this configuration keeps it so.
export const FLOOR_GATE_DEPTH = 8;

/** @param {string[]} names */
const alternatives = (names) => names.map((name) => name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('|');

/** The blocks that refuse, in every module of src/lib, an import from a floor above its own. */
function floorGate() {
  /** @type {import('eslint').Linter.Config[]} */
  const blocks = [];
  FLOORS.forEach((floor, level) => {
    const above = FLOORS.slice(level + 1).flat();
    const allowed = FLOORS.slice(0, level + 1).flat();
    const message =
      `${floor.join(', ')} may import only from ${allowed.join(', ')}: ` +
      'a module imports only from its own floor or below (src/lib/README.md).';
    for (let depth = 0; depth <= FLOOR_GATE_DEPTH; depth++) {
      const files =
        depth === 0
          ? floor.map((name) => `src/lib/${name}.*`)
          : floor.map((name) => `src/lib/${name}/${'*/'.repeat(depth - 1)}*`);
      const relative = depth === 0 ? '\\./' : `(?:\\.\\./){${depth}}`;
      const targets = [
        ...(above.length > 0
          ? [`(?:\\$lib/|${relative})(?:${alternatives(above)})(?:\\.[jt]s)?(?:/|$)`]
          : []),
        // The pages of src/routes, one step above src/lib.
        `(?:\\.\\./){${depth + 1}}routes(?:/|$)`,
      ];
      const regex = `^(?:${targets.join('|')})`;
      blocks.push({
        files,
        rules: {
          'no-restricted-imports': ['error', { patterns: [{ regex, message }] }],
          // A dynamic import is held to the same floors; the selector language has no slash, hence \x2F.
          'no-restricted-syntax': [
            'error',
            {
              selector: `ImportExpression > Literal.source[value=/${regex.replaceAll('/', '\\x2F')}/]`,
              message,
            },
          ],
        },
      });
    }
  });
  return blocks;
}

export default defineConfig(
  { ignores: ['build/', '.svelte-kit/', 'node_modules/'] },
  js.configs.recommended,
  ts.configs.recommendedTypeChecked,
  svelte.configs.recommended,
  prettier,
  svelte.configs.prettier,
  {
    languageOptions: {
      globals: { ...globals.browser, ...globals.node },
      parserOptions: {
        projectService: true,
        tsconfigRootDir: import.meta.dirname,
        extraFileExtensions: ['.svelte'],
      },
    },
  },
  {
    files: ['**/*.svelte', '**/*.svelte.ts', '**/*.svelte.js'],
    languageOptions: {
      parserOptions: { parser: ts.parser, svelteConfig },
    },
  },
  {
    rules: {
      '@typescript-eslint/no-floating-promises': 'error',
      '@typescript-eslint/switch-exhaustiveness-check': [
        'error',
        { considerDefaultExhaustiveForUnions: true, requireDefaultForNonUnion: false },
      ],
      eqeqeq: ['error', 'always'],
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_' }],
    },
  },
  ...floorGate(),
  {
    files: ['**/*.js'],
    extends: [ts.configs.disableTypeChecked],
  },
);
