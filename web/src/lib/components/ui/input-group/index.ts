import Root from './input-group.svelte';
import Addon from './input-group-addon.svelte';
import Button from './input-group-button.svelte';
import Control from './input-group-control.svelte';
import Search from './input-group-search.svelte';
import Textarea from './input-group-textarea.svelte';
import {
  inputGroupAddonVariants,
  inputGroupButtonVariants,
  type InputGroupAddonAlign,
  type InputGroupButtonSize,
} from './variants';

export {
  Root,
  Addon,
  Button,
  Control,
  Search,
  Textarea,
  Root as InputGroup,
  Addon as InputGroupAddon,
  Button as InputGroupButton,
  Control as InputGroupControl,
  Search as InputGroupSearch,
  Textarea as InputGroupTextarea,
  inputGroupAddonVariants,
  inputGroupButtonVariants,
  type InputGroupAddonAlign,
  type InputGroupButtonSize,
};
