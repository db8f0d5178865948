// The message catalogue, made from translations/*.ts when the page is bundled
// (web/build.mjs).
declare module "virtual:catalogue" {
  import type { Catalogue } from "./i18n";
  const catalogue: Catalogue;
  export default catalogue;
}
