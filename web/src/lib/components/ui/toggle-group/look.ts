import { getContext, setContext } from 'svelte';
import type { ToggleSize, ToggleVariant } from '../toggle';

export type ToggleGroupLook = { variant?: ToggleVariant; size?: ToggleSize };

const LOOK = Symbol('toggle-group-look');

// The group decides how its items look unless an item says otherwise.
export function setToggleGroupLook(look: ToggleGroupLook) {
  setContext(LOOK, look);
}

export function getToggleGroupLook(): ToggleGroupLook {
  return getContext<ToggleGroupLook | undefined>(LOOK) ?? {};
}
