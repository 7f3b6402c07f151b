import { describe, expect, it } from "vitest";

import { aiToolGroups, toggledDisabledTools, type AiTool } from "./tool-groups";

const TOOLS: AiTool[] = [
  { name: "web.search", group: "web", on: true },
  { name: "tasks.find", group: "tasks", locked: true, on: true },
  { name: "tasks.update", group: "tasks", locked: true, on: true },
  { name: "shell.run", group: "shell_files", on: false },
  { name: "files.write", group: "shell_files", on: false, served: false },
  { name: "crm.read", group: "crm_beta", on: true },
  { name: "ghost.tool", group: "ghosts", served: false, on: true },
  { name: "odd.tool", group: "", on: true },
];

describe("aiToolGroups", () => {
  it.each([
    {
      name: "record state, known order first, unknown after",
      pending: null,
      expected: [
        { key: "tasks", count: 2, freeTools: [], on: false },
        { key: "shell_files", count: 1, freeTools: ["shell.run", "files.write"], on: false },
        { key: "web", count: 1, freeTools: ["web.search"], on: true },
        { key: "crm_beta", count: 1, freeTools: ["crm.read"], on: true },
      ],
    },
    {
      name: "a pending list decides every unlocked tool",
      pending: ["web.search"],
      expected: [
        { key: "tasks", count: 2, freeTools: [], on: false },
        { key: "shell_files", count: 1, freeTools: ["shell.run", "files.write"], on: true },
        { key: "web", count: 1, freeTools: ["web.search"], on: false },
        { key: "crm_beta", count: 1, freeTools: ["crm.read"], on: true },
      ],
    },
  ])("$name", ({ pending, expected }) => {
    expect(aiToolGroups(TOOLS, pending)).toEqual(expected);
  });
});

describe("toggledDisabledTools", () => {
  const shell = { freeTools: ["shell.run", "files.write"] };
  it.each([
    { name: "turning on removes only the group's names", disabled: ["web.search", "shell.run", "files.write"], on: true, expected: ["web.search"] },
    { name: "turning off appends the group's names, unserved ones too", disabled: ["web.search"], on: false, expected: ["web.search", "shell.run", "files.write"] },
    { name: "turning off does not repeat names already off", disabled: ["shell.run"], on: false, expected: ["shell.run", "files.write"] },
    { name: "turning on with nothing disabled stays empty", disabled: [], on: true, expected: [] },
  ])("$name", ({ disabled, on, expected }) => {
    expect(toggledDisabledTools(disabled, shell, on)).toEqual(expected);
  });
});
