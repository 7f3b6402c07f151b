// Imports run one way: shared folders (every folder of src/ but features/ and
// app/) import neither a feature nor the application root; a feature imports no other feature and not the application root; only
// app/ composes features. And no import circle anywhere.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import tsParser from "@typescript-eslint/parser";
import importX, { createNodeResolver } from "eslint-plugin-import-x";

// Both lists come from the folders on disk, so a new folder falls under the
// rules without a change here.
const SRC = fileURLToPath(new URL("./src", import.meta.url));
const foldersOf = (dir) =>
  fs
    .readdirSync(dir, { withFileTypes: true })
    .filter((entry) => entry.isDirectory())
    .map((entry) => entry.name)
    .sort();
const FEATURES = foldersOf(path.join(SRC, "features"));
const SHARED = foldersOf(SRC).filter((folder) => folder !== "features" && folder !== "app");

const zones = [
  ...SHARED.map((folder) => ({
    target: `./src/${folder}`,
    from: ["./src/features", "./src/app"],
    message: "a shared folder imports neither a feature nor the application root",
  })),
  ...FEATURES.flatMap((feature) => [
    {
      target: `./src/features/${feature}`,
      from: "./src/features",
      except: [`./${feature}`],
      message: "a feature imports no other feature",
    },
    { target: `./src/features/${feature}`, from: "./src/app", message: "a feature does not import the application root" },
  ]),
];

export default [
  { ignores: ["node_modules/**", "../dist/**", "e2e/**", "bench/**", "scripts/**", "*.config.*"] },
  {
    files: ["src/**/*.{ts,tsx}"],
    languageOptions: { parser: tsParser, parserOptions: { ecmaVersion: "latest", sourceType: "module", ecmaFeatures: { jsx: true } } },
    plugins: { "import-x": importX },
    settings: {
      "import-x/resolver-next": [createNodeResolver({ extensions: [".ts", ".tsx", ".js", ".json"] })],
      "import-x/parsers": { "@typescript-eslint/parser": [".ts", ".tsx"] },
      "import-x/extensions": [".ts", ".tsx", ".js"],
    },
    rules: {
      "import-x/no-restricted-paths": ["error", { zones }],
      "import-x/no-cycle": ["error", { ignoreExternal: true }],
    },
  },
];
