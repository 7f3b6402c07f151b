// `RoleDetailDialog`: a role's kind and access level, how many hold it, its
// permissions, salary ranges and required skills. Whoever may manage roles
// (edit on roles.manage, manager level or above) opens the role dialog from
// here; that dialog asks the approval gate before it saves.
import { Pencil } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { Role } from "../../api/records/people";
import { cn } from "../../lib/cn";
import { usePermissions } from "./permissions/use-permissions";
import { buttonSecondary } from "../../ui/design/recipes";
import { Modal } from "../../ui/dialogs/modal";
import { RoleDialog } from "./role-dialog/role-dialog";
import { InfoGrid, InfoRow, Section, TextsSection, usePeopleLookups } from "./people-parts";
import { codeAndAmount, countWhere, humanizeCode, MUTED_TONE, roleLevel, rolePermissions, ROLE_TYPE_TONES, salaryRanges } from "./people-rules";

export type RoleDetailDialogProps = { role: Role; onClose: () => void };

export function RoleDetailDialog({ role, onClose }: RoleDetailDialogProps) {
  const { t } = useTranslation(["roles", "common"]);
  const checks = usePermissions();
  const [editing, setEditing] = useState(false);
  const mayEdit = checks.hasEditAny("roles.manage") && checks.isAtLeast("mLevelExecutive");
  const lookups = usePeopleLookups();
  const holders = countWhere(lookups.employees, "role_id", entityId(role));
  const permissions = rolePermissions(role.permissions);
  const ranges = salaryRanges(role.base_salaries);
  const level = roleLevel(role.access_level);
  const currency = role.currency || "EUR";

  const header = (
    <div className="flex flex-col gap-1">
      <h2 className="text-lg font-semibold">{role.name}</h2>
      {role.description ? <p className="text-sm text-muted-foreground">{role.description}</p> : null}
      <p className="flex flex-wrap items-center gap-2 text-xs">
        {role.type ? (
          <span className={cn("rounded-md px-2 py-0.5 font-semibold", ROLE_TYPE_TONES[role.type] ?? MUTED_TONE)}>{humanizeCode(role.type)}</span>
        ) : null}
        <span className="text-muted-foreground">{"key" in level ? t(level.key) : t("roleLevelNumber", { number: level.number })}</span>
      </p>
    </div>
  );

  // The role dialog takes the place of this one while it is open.
  if (editing) return <RoleDialog open role={role} onClose={onClose} />;

  const edit = mayEdit ? (
    <button type="button" className={cn(buttonSecondary, "h-8 px-3")} onClick={() => setEditing(true)}>
      <Pencil aria-hidden="true" className="h-3.5 w-3.5" />
      {t("common:edit")}
    </button>
  ) : undefined;

  return (
    <Modal open onClose={onClose} header={header} headerActions={edit} title={role.name ?? ""} size="lg">
      <div className="flex flex-col gap-6">
        <InfoGrid>
          <InfoRow label={t("employeesLabel")}>{holders}</InfoRow>
          <InfoRow label={t("permissionsLabel")}>{t("permissionsOfAll", { granted: permissions.granted.length, total: permissions.total })}</InfoRow>
          <InfoRow label={t("maxCapacityLabel")}>{role.max_occupancy ?? "∞"}</InfoRow>
        </InfoGrid>
        {ranges.length > 0 ? (
          <Section title={t("salaryRangesLabel")}>
            <InfoGrid>
              {ranges.map((r) => (
                <InfoRow key={r.label} label={r.label}>
                  {codeAndAmount(currency, r.amount)}
                </InfoRow>
              ))}
            </InfoGrid>
          </Section>
        ) : null}
        {permissions.granted.length > 0 ? (
          <Section title={t("activePermissionsLabel")}>
            <ul className="flex flex-col gap-1">
              {permissions.granted.map((p) => (
                <li key={p.key} className="flex items-center justify-between gap-2 text-xs">
                  <span className="min-w-0 truncate font-mono">{p.shown}</span>
                  <span className={cn("rounded-md px-1.5 py-0.5 font-semibold", p.level === "edit" ? "bg-primary/15 text-primary" : "bg-blue-500/15 text-blue-600")}>
                    {t(p.level === "edit" ? "scopeEditBadge" : "scopeViewBadge")}
                  </span>
                </li>
              ))}
            </ul>
          </Section>
        ) : null}
        <TextsSection title={t("requiredSkillsLabel")} texts={role.required_skills} />
      </div>
    </Modal>
  );
}
