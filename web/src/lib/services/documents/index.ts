export * from './copies';
export * from './documents';
export * from './format';
export * from './prepare-file';
export * from './types';
