// Which groups of tools an AI employee's machine offers it, and the list of
// tool names to turn off after a group's switch is flipped. Pure.
export const AI_TOOL_GROUP_ORDER = [
  "tasks",
  "planning",
  "team_chat",
  "meetings",
  "desktop",
  "shell_files",
  "web",
  "github",
  "previews",
  "images",
  "project_files",
  "whiteboard",
  "support",
  "clients",
] as const;

export type AiTool = { name: string; group?: string | null; locked?: boolean; on?: boolean; served?: boolean };

export type AiToolGroup = {
  key: string;
  count: number;
  // Names of every unlocked tool of the group, served or not, so a switch
  // also turns off the tools its machine does not serve at present.
  freeTools: string[];
  on: boolean;
};

const isServed = (tool: AiTool) => tool.served !== false;

export function isToolOn(tool: AiTool, pending: readonly string[] | null): boolean {
  if (tool.locked) return true;
  if (pending) return !pending.includes(tool.name);
  return tool.on === true;
}

export function aiToolGroups(tools: readonly AiTool[], pending: readonly string[] | null): AiToolGroup[] {
  const met: string[] = [];
  for (const tool of tools) {
    if (isServed(tool) && tool.group && !met.includes(tool.group)) met.push(tool.group);
  }
  const rank = (key: string) => {
    const known = (AI_TOOL_GROUP_ORDER as readonly string[]).indexOf(key);
    return known >= 0 ? known : AI_TOOL_GROUP_ORDER.length + met.indexOf(key);
  };
  return [...met]
    .sort((a, b) => rank(a) - rank(b))
    .map((key) => {
      const inGroup = tools.filter((tool) => tool.group === key);
      const served = inGroup.filter(isServed);
      return {
        key,
        count: served.length,
        freeTools: inGroup.filter((tool) => !tool.locked).map((tool) => tool.name),
        on: served.some((tool) => !tool.locked && isToolOn(tool, pending)),
      };
    });
}

// The disabled list after the group's switch is turned to `on`.
export function toggledDisabledTools(disabled: readonly string[], group: Pick<AiToolGroup, "freeTools">, on: boolean): string[] {
  const rest = disabled.filter((name) => !group.freeTools.includes(name));
  return on ? rest : [...rest, ...group.freeTools];
}

// Groups whose loss leaves an AI employee able to talk about work but not do it.
export const WORK_TOOL_GROUPS: readonly string[] = ["shell_files", "desktop"];
