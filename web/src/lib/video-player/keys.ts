// What a key press means to a player. Every player on the page listens to the whole window, so
// two players side by side follow the same keys.

export type PlayerKeyAction = 'toggle-play' | 'back' | 'forward' | 'toggle-fullscreen' | 'leave-fullscreen';

const ACTIONS: Record<string, PlayerKeyAction> = {
  ' ': 'toggle-play',
  ArrowLeft: 'back',
  ArrowRight: 'forward',
  f: 'toggle-fullscreen',
  Escape: 'leave-fullscreen',
};

const TEXT_INPUT_TYPES = new Set(['text', 'search', 'email', 'url', 'tel', 'password', 'number']);

// Keys typed into a text field belong to the field.
function typesText(target: EventTarget | null): boolean {
  if (target instanceof HTMLTextAreaElement) return true;
  if (target instanceof HTMLInputElement) return TEXT_INPUT_TYPES.has(target.type);
  return target instanceof HTMLElement && target.isContentEditable;
}

export function playerKeyAction(event: KeyboardEvent): PlayerKeyAction | null {
  if (typesText(event.target)) return null;
  return Object.hasOwn(ACTIONS, event.key) ? ACTIONS[event.key]! : null;
}

// A keydown listener that runs the action of each key the player knows.
export function playerKeyHandler(
  actions: Record<PlayerKeyAction, () => void>,
): (event: KeyboardEvent) => void {
  return (event) => {
    const action = playerKeyAction(event);
    if (!action) return;
    // Space would also scroll the page or press the focused button.
    if (action === 'toggle-play') event.preventDefault();
    actions[action]();
  };
}
