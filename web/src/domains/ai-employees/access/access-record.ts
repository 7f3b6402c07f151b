// What the access tab reads of an AI employee's record and of its access
// reply, narrowed from the service's loose shape. Pure.
import type { AiConnection, AiEmployee } from "../../../api/records/ai-employees";
import type { AiTool } from "./tool-groups";

export type AiRepository = { full_name: string; project_name?: string; project_id?: string; repository_id?: string };
export type AiAccessRole = { _id?: string; name?: string; access_level?: number };
export type AiAccess = { role: AiAccessRole | null; effective: Record<string, string>; ignored: string[] };

const list = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);
const texts = (value: unknown): string[] => list(value).filter((item): item is string => typeof item === "string");
const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null;

export function effectiveTools(employee: AiEmployee): AiTool[] {
  return list(employee.effective_tools).filter((tool): tool is AiTool => isObject(tool) && typeof tool.name === "string");
}

export function repositoriesOf(employee: AiEmployee): AiRepository[] {
  return list(employee.repositories).filter((repo): repo is AiRepository => isObject(repo) && typeof repo.full_name === "string");
}

export const disabledToolsOf = (employee: AiEmployee) => texts(employee.ai?.disabled_tools);
export const allowedToolsOf = (employee: AiEmployee) => texts(employee.ai?.allowed_tools);
export const savedHostsOf = (employee: AiEmployee) => texts(employee.ai?.allowed_hosts);
export const effectiveHostsOf = (employee: AiEmployee) => texts(employee.effective_hosts);
export const firewallErrorOf = (employee: AiEmployee) => (typeof employee.firewall_error === "string" ? employee.firewall_error : "");

export function accessOf(reply: unknown): AiAccess | null {
  if (!isObject(reply)) return null;
  const role = isObject(reply.role) ? (reply.role as AiAccessRole) : null;
  const effective = isObject(reply.effective) ? (reply.effective as Record<string, string>) : {};
  return { role, effective, ignored: texts(reply.ignored) };
}

// The role's level, else the record's own.
export function accessLevelShown(role: AiAccessRole | null, employee: AiEmployee): number | null {
  const level = Number(role?.access_level ?? employee.access_level);
  return Number.isInteger(level) && level >= 1 && level <= 5 ? level : null;
}

// A connection's scope arrives as a list of texts or as one space-separated text.
export function connectionScopes(connection: AiConnection): string[] {
  const scope: unknown = connection.scope;
  if (Array.isArray(scope)) return texts(scope);
  return typeof scope === "string" ? scope.split(/\s+/).filter(Boolean) : [];
}
