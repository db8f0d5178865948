// The scenarios of data/scenarios built into the page: an esbuild plugin
// that gives the module "builtin-scenarios" the files' names and texts, in
// the order of their names. The page reads each text as a file opened.
import { readFileSync, readdirSync } from "node:fs";

const folder = new URL("../data/scenarios/", import.meta.url).pathname;

export const builtinScenarios = {
  name: "builtin-scenarios",
  setup(build) {
    build.onResolve({ filter: /^builtin-scenarios$/ }, () => ({ path: folder, namespace: "builtin-scenarios" }));
    build.onLoad({ filter: /.*/, namespace: "builtin-scenarios" }, () => {
      const files = readdirSync(folder).filter((f) => f.endsWith(".json")).sort();
      const list = files.map((name) => ({ name, text: readFileSync(folder + name, "utf8") }));
      return { contents: `export default ${JSON.stringify(list)};`, loader: "js", watchFiles: files.map((f) => folder + f) };
    });
  },
};
