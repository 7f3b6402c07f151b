// The five access levels, in the two namings the front end meets: the role
// records' keys (`owner` ... `team_member`, level 1 highest) and the names the
// checks compare (`teamMember` ... `ceo`, lowest first). Pure data and
// normalisers, safe to import anywhere.

export type AccessLevelKey = "owner" | "executive" | "management" | "team_leader" | "team_member";
export type PresetKey = "full_access" | "dept_manager" | "team_manager" | "team_member" | "read_only";

export type AccessLevel = {
  level: 1 | 2 | 3 | 4 | 5;
  key: AccessLevelKey;
  type: "executive" | "management" | "team_leader" | "team_member";
  labelKey: string;
  label: string;
  color: string;
  preset: PresetKey;
};

export const ACCESS_LEVELS: readonly AccessLevel[] = [
  { level: 1, key: "owner", type: "executive", labelKey: "levelOwner", label: "Full access (owner)", color: "#B56B5B", preset: "full_access" },
  { level: 2, key: "executive", type: "executive", labelKey: "levelExecutive", label: "Executive", color: "#B56B5B", preset: "full_access" },
  { level: 3, key: "management", type: "management", labelKey: "levelManagement", label: "Management", color: "#8B6FAE", preset: "dept_manager" },
  { level: 4, key: "team_leader", type: "team_leader", labelKey: "levelTeamLeader", label: "Team Leader", color: "#C9A765", preset: "team_manager" },
  { level: 5, key: "team_member", type: "team_member", labelKey: "levelTeamMember", label: "Team Member", color: "#6F8FB0", preset: "team_member" },
];

export const ACCESS_LEVEL_BY_NUMBER: Readonly<Record<number, AccessLevel>> = Object.fromEntries(
  ACCESS_LEVELS.map((l) => [l.level, l]),
);
export const ACCESS_LEVEL_BY_KEY: Readonly<Record<string, AccessLevel>> = Object.fromEntries(
  ACCESS_LEVELS.map((l) => [l.key, l]),
);

export const ACCESS_LEVEL_NAMES = ["teamMember", "teamLeader", "mLevelExecutive", "cLevelExecutive", "ceo"] as const;
export type AccessLevelName = (typeof ACCESS_LEVEL_NAMES)[number];

const NAME_BY_NUMBER: Record<number, AccessLevelName> = {
  1: "ceo",
  2: "cLevelExecutive",
  3: "mLevelExecutive",
  4: "teamLeader",
  5: "teamMember",
};

const isLevelName = (value: unknown): value is AccessLevelName =>
  typeof value === "string" && (ACCESS_LEVEL_NAMES as readonly string[]).includes(value);

export function accessLevelName(value: unknown): AccessLevelName | null {
  if (isLevelName(value)) return value;
  if (typeof value !== "number" && typeof value !== "string") return null;
  if (typeof value === "string" && value.trim() === "") return null;
  const n = Number(value);
  return NAME_BY_NUMBER[n] ?? null;
}

export function accessLevelNumber(value: unknown): number | null {
  const name = accessLevelName(value);
  if (!name) return null;
  return Number(Object.entries(NAME_BY_NUMBER).find(([, v]) => v === name)![0]);
}

export const isTeamMemberLevel = (name: AccessLevelName | null) => name === null || name === "teamMember";

// Role types from before the levels were renamed.
const LEGACY_TYPES: Record<string, AccessLevelKey> = { department_head: "management", member: "team_member" };

export function accessLevelOf(record: { access_level?: unknown; type?: unknown } | null | undefined): AccessLevel {
  const raw = record?.access_level;
  const byNumber = raw == null || raw === "" ? undefined : ACCESS_LEVEL_BY_NUMBER[Number(raw)];
  if (byNumber) return byNumber;
  const type = typeof record?.type === "string" ? record.type : "";
  const byKey = ACCESS_LEVEL_BY_KEY[type];
  if (byKey) return byKey;
  const legacy = LEGACY_TYPES[type];
  if (legacy) return ACCESS_LEVEL_BY_KEY[legacy]!;
  return ACCESS_LEVELS.find((l) => l.type === type) ?? ACCESS_LEVEL_BY_NUMBER[5]!;
}
