export { default as HorseBodyDiagram } from './horse-body-diagram.svelte';
