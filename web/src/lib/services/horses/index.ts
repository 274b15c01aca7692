// The horses service.

export { getHorses, INVALID_HORSES_RESPONSE } from './get-horses';
export { HORSES, type Horse } from './types';
