import Root from './alert.svelte';
import Description from './alert-description.svelte';
import Title from './alert-title.svelte';
import { alertVariants, type AlertVariant } from './variants';

export {
  Root,
  Description,
  Title,
  Root as Alert,
  Description as AlertDescription,
  Title as AlertTitle,
  alertVariants,
  type AlertVariant,
};
