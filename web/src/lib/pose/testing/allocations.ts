// Counts the allocations that a drawing loop could plausibly make per frame (typed and plain arrays,
// array-producing methods, paths, bound functions) while `run` runs. Object and array literals
// cannot be observed this way; the factories that real per-frame buffers come from can.

type Restore = () => void;

function wrapConstructor(owner: Record<string, unknown>, name: string, count: () => void): Restore {
  const original = owner[name];
  if (typeof original !== 'function') return () => {};
  owner[name] = new Proxy(original, {
    construct(target, args: unknown[]) {
      count();
      return new (target as new (...a: unknown[]) => object)(...args);
    },
    apply(target, self, args) {
      count();
      return Reflect.apply(target as (...a: unknown[]) => unknown, self, args);
    },
  });
  return () => {
    owner[name] = original;
  };
}

function wrapMethod(owner: object, name: string, count: () => void): Restore {
  const record = owner as Record<string, unknown>;
  const original = record[name];
  if (typeof original !== 'function') return () => {};
  record[name] = function (this: unknown, ...args: unknown[]) {
    count();
    return Reflect.apply(original as (...a: unknown[]) => unknown, this, args);
  };
  return () => {
    record[name] = original;
  };
}

const CONSTRUCTORS = [
  'Array',
  'ArrayBuffer',
  'Float32Array',
  'Float64Array',
  'Int32Array',
  'Uint8Array',
  'Uint32Array',
  'Path2D',
  'DOMMatrix',
];
const ARRAY_METHODS = [
  'map',
  'filter',
  'slice',
  'concat',
  'flat',
  'flatMap',
  'toSorted',
  'toReversed',
  'with',
];
const TYPED_ARRAY_METHODS = ['map', 'filter', 'slice', 'subarray'];

export function countAllocations(run: () => void): number {
  let allocations = 0;
  const count = () => {
    allocations++;
  };
  const typedArrayPrototype = Object.getPrototypeOf(Float32Array.prototype) as object;
  const restores: Restore[] = [
    ...CONSTRUCTORS.map((name) => wrapConstructor(globalThis, name, count)),
    wrapMethod(Array, 'from', count),
    wrapMethod(Array, 'of', count),
    ...ARRAY_METHODS.map((name) => wrapMethod(Array.prototype, name, count)),
    ...TYPED_ARRAY_METHODS.map((name) => wrapMethod(typedArrayPrototype, name, count)),
    wrapMethod(Function.prototype, 'bind', count),
    wrapMethod(Object, 'keys', count),
    wrapMethod(Object, 'values', count),
    wrapMethod(Object, 'entries', count),
  ];
  // Setting the counters up may itself count; only the run matters.
  allocations = 0;
  try {
    run();
  } finally {
    for (const restore of restores.reverse()) restore();
  }
  return allocations;
}
