import { getContext, setContext } from 'svelte';
import { MediaQuery } from 'svelte/reactivity';
import { MOBILE_BREAKPOINT, SIDEBAR_KEYBOARD_SHORTCUT } from './constants';

type Getter<T> = () => T;

export type SidebarStateProps = {
  open: Getter<boolean>;
  setOpen: (open: boolean) => void;
};

// The open state of the sidebar on wide windows (kept by the provider) and of its overlay on
// narrow ones (kept here, never remembered).
export class SidebarState {
  readonly props: SidebarStateProps;
  openMobile = $state(false);
  #narrow = new MediaQuery(`max-width: ${MOBILE_BREAKPOINT - 1}px`);
  readonly open = $derived.by(() => this.props.open());
  readonly state = $derived.by(() => (this.open ? 'expanded' : 'collapsed'));

  constructor(props: SidebarStateProps) {
    this.setOpen = props.setOpen;
    this.props = props;
  }

  get isMobile() {
    return this.#narrow.current;
  }

  setOpen: SidebarStateProps['setOpen'];

  setOpenMobile = (value: boolean) => {
    this.openMobile = value;
  };

  toggle = () => {
    if (this.isMobile) this.openMobile = !this.openMobile;
    else this.setOpen(!this.open);
  };

  // Command-B on macOS, Control-B elsewhere.
  handleShortcutKeydown = (event: KeyboardEvent) => {
    if (event.key.toLowerCase() === SIDEBAR_KEYBOARD_SHORTCUT && (event.metaKey || event.ctrlKey)) {
      event.preventDefault();
      this.toggle();
    }
  };
}

const SIDEBAR = Symbol('sidebar');

export function setSidebar(props: SidebarStateProps): SidebarState {
  return setContext(SIDEBAR, new SidebarState(props));
}

export function useSidebar(): SidebarState {
  return getContext<SidebarState>(SIDEBAR);
}
