// `useRoleOptions`: the roles of a select, grouped by access level, highest
// level first and by name inside a level. The two built-in AI roles are left
// out at their own levels. Pure function plus a hook that binds the texts and
// the collation of the interface language; render thread only.
import { useCallback } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Role } from "../../../api/records/people";
import type { SelectOption } from "../../../ui/selects/select";
import { accessLevelOf } from "../permissions/access-levels";

export const ACCESS_GROUP_KEYS: Readonly<Record<number, string>> = {
  1: "accessCEO",
  2: "accessCLevel",
  3: "accessMLevel",
  4: "accessTeamLeader",
  5: "accessTeamMember",
};

const HIDDEN_AI_ROLES: ReadonlyArray<readonly [name: string, level: number]> = [
  ["AI Team Member", 5],
  ["AI Team Lead", 4],
];

export type RoleOption = Required<Pick<SelectOption, "value" | "label" | "group">>;

export function roleOptions(
  roles: readonly Role[],
  groupLabel: (key: string) => string,
  language: string,
): RoleOption[] {
  const collator = new Intl.Collator(language);
  return roles
    .map((role) => ({ role, level: accessLevelOf(role).level as number, name: role.name ?? "" }))
    .filter(({ name, level }) => !HIDDEN_AI_ROLES.some(([n, l]) => n === name && l === level))
    .sort((a, b) => a.level - b.level || collator.compare(a.name, b.name))
    .map(({ role, level, name }) => ({
      value: entityId(role),
      label: name,
      group: groupLabel(ACCESS_GROUP_KEYS[level] ?? "accessTeamMember"),
    }));
}

export function useRoleOptions(): (roles: readonly Role[]) => RoleOption[] {
  const { t, i18n } = useTranslation("roles");
  const language = i18n.resolvedLanguage ?? i18n.language ?? "en";
  return useCallback((roles) => roleOptions(roles, (key) => t(key), language), [t, language]);
}
