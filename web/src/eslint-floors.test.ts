// @vitest-environment node
// The floor gate of the lint configuration: an import from a floor above the importing module's own
// fails `npm run lint`, in every form a module can write it.

import { readdirSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { ESLint } from 'eslint';
import ts from 'typescript-eslint';
import { describe, expect, it } from 'vitest';
import { FLOOR_GATE_DEPTH } from '../eslint.config.js';

const webRoot = join(import.meta.dirname, '..');

// The gate reads no types; leaving them out lets a fixture name a file that does not exist.
const eslint = new ESLint({ cwd: webRoot, overrideConfig: [ts.configs.disableTypeChecked] });

async function floorMessages(filePath: string, source: string): Promise<string[]> {
  const [result] = await eslint.lintText(source, { filePath });
  return (result?.messages ?? [])
    .filter((message) => message.fatal || /^no-restricted-(imports|syntax)$/.test(message.ruleId ?? ''))
    .map((message) => message.message);
}

const refusal = (floor: string, allowed: string) =>
  `${floor} may import only from ${allowed}: a module imports only from its own floor or below (src/lib/README.md).`;
const API = refusal('api', 'native, config, api');
const UTILS = refusal(
  'actions, utils',
  'native, config, api, routes, gait, i18n, pose, precheck, video-player, actions, utils',
);

describe('the floor gate', () => {
  it.each([
    ['src/lib/api/fixture.ts', "import { refresh } from '$lib/services/auth/refresh';\nvoid refresh;", API],
    ['src/lib/api/fixture.ts', "export { refresh } from '../services/auth/refresh';", API],
    ['src/lib/api/fixture.ts', "export const load = () => import('$lib/services/error-reporter');", API],
    ['src/lib/utils/nested/fixture.ts', "export * from '../../components/ui/button';", UTILS],
    [
      'src/lib/actions/fixture.test.ts',
      "import type { Dom } from '$lib/stores/dom';\nexport type D = Dom;",
      UTILS,
    ],
    ['src/lib/config.ts', "export * from './api/request';", refusal('native, config', 'native, config')],
    ['src/lib/routes.ts', "export * from '$lib/i18n';", refusal('routes', 'native, config, api, routes')],
    [
      'src/lib/components/shell/fixture.ts',
      "export * from '../../../routes/+layout';",
      refusal(
        'components',
        'native, config, api, routes, gait, i18n, pose, precheck, video-player, actions, utils, services, stores, components',
      ),
    ],
  ])('refuses in %s: %s', async (filePath, source, message) => {
    const messages = await floorMessages(filePath, source);
    expect(messages).toHaveLength(1);
    expect(messages[0]).toContain(message);
  });

  it.each([
    // The same floor, and the floors below.
    ['src/lib/services/fixture.ts', "export * from '$lib/stores/dom';"],
    [
      'src/lib/components/shell/fixture.ts',
      "export * from '$lib/native/core';\nexport * from '../../services/sync';",
    ],
    ['src/lib/precheck/fixture.ts', "export const load = () => import('$lib/api/request');"],
    // A subfolder that shares a higher floor's name is still the importer's own folder.
    ['src/lib/api/testing/fixture.ts', "export * from '../services/fake';"],
    ['src/lib/native/fixture.ts', "export * from './components/fake';"],
  ])('lets %s import %s', async (filePath, source) => {
    expect(await floorMessages(filePath, source)).toEqual([]);
  });

  it('covers every file of src/lib, whose depth its relative patterns spell out', () => {
    const lib = join(webRoot, 'src', 'lib');
    const tooDeep = readdirSync(lib, { recursive: true, withFileTypes: true })
      .filter((entry) => entry.isFile())
      .map((entry) => relative(lib, join(entry.parentPath, entry.name)))
      .filter((path) => path.split(sep).length - 1 > FLOOR_GATE_DEPTH);
    expect(tooDeep).toEqual([]);
  });
});
