// The demo analysis files of the repository (fixtures/analyses and fixtures/clips, made by
// fixtures/make_analysis_clips.sh): result documents, the pose document, the analysis videos,
// the angle pictures, the demo pictures and the joint calibration.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { FileSource } from './store.js';

// From dist/src of this package up to the repository's fixtures folder.
export const DEFAULT_FIXTURES_DIR = fileURLToPath(new URL('../../../../fixtures/', import.meta.url));

export const FEET = ['rightfront', 'leftfront', 'righthind', 'lefthind'] as const;
export type Foot = (typeof FEET)[number];

export class DemoFixtures {
  private readonly presets = new Map<string, Record<string, unknown>>();
  readonly angleImageCounts: Record<Foot, number>;
  readonly calibration: Buffer;

  constructor(readonly dir: string = DEFAULT_FIXTURES_DIR) {
    if (!existsSync(join(dir, 'analyses', 'pose.json'))) {
      throw new Error(`No demo analysis files under ${dir}: run fixtures/make_analysis_clips.sh`);
    }
    const images = readdirSync(join(dir, 'analyses', 'angle-images'));
    this.angleImageCounts = Object.fromEntries(
      FEET.map((foot) => {
        let n = 0;
        while (images.includes(`${foot}-${n}.png`)) n += 1;
        return [foot, n];
      }),
    ) as Record<Foot, number>;
    this.calibration = readFileSync(join(dir, 'analyses', 'calibration.json'));
  }

  // A fresh copy of a result document, to be completed for one analysis.
  result(preset: string): Record<string, unknown> {
    let doc = this.presets.get(preset);
    if (!doc) {
      doc = JSON.parse(readFileSync(join(this.dir, 'analyses', 'results', `${preset}.json`), 'utf8')) as Record<string, unknown>;
      this.presets.set(preset, doc);
    }
    return structuredClone(doc);
  }

  get pose(): FileSource {
    return { kind: 'disk', path: join(this.dir, 'analyses', 'pose.json'), contentType: 'application/json' };
  }

  // The analysis video with the body points drawn in, and the same without them.
  get processedVideo(): FileSource {
    return { kind: 'disk', path: join(this.dir, 'clips', 'analysis.mp4'), contentType: 'video/mp4' };
  }

  get cleanVideo(): FileSource {
    return { kind: 'disk', path: join(this.dir, 'clips', 'analysis-clean.mp4'), contentType: 'video/mp4' };
  }

  angleImage(foot: Foot, index: number): FileSource {
    return { kind: 'disk', path: join(this.dir, 'analyses', 'angle-images', `${foot}-${index}.png`), contentType: 'image/png' };
  }

  picture(name: 'horse' | 'rider'): FileSource {
    return { kind: 'disk', path: join(this.dir, 'analyses', 'pictures', `${name}.jpg`), contentType: 'image/jpeg' };
  }

  // A demo document of fixtures/documents (made by make_documents.mjs).
  document(name: string): { source: FileSource; bytes: Buffer } {
    const path = join(this.dir, 'documents', name);
    const contentType = name.endsWith('.pdf') ? 'application/pdf' : 'image/png';
    return { source: { kind: 'disk', path, contentType }, bytes: readFileSync(path) };
  }
}
