// data/scenarios, built in by web/scenarios.mjs.
declare module "builtin-scenarios" {
  const scenarios: { name: string; text: string }[];
  export default scenarios;
}
