// The member change dialogs a row menu opens, one at a time: the menu's
// openers and the open dialog, shared by the team page and the team
// members dialog. The performance dialog belongs to a higher domain, so the
// opener draws it in the slot this host keeps for it.
import { useState, type ReactNode } from "react";

import { entityId } from "../../../api/records/identity";
import { ChangeCompensationDialog } from "../member-dialogs/change-compensation-dialog";
import { ChangeReportingDialog, type ChangeReportingDialogProps } from "../member-dialogs/change-reporting-dialog";
import { ChangeRoleDialog } from "../member-dialogs/change-role-dialog";
import { ChangeSeniorityDialog } from "../member-dialogs/change-seniority-dialog";
import { EditMemberDetailsDialog } from "../member-dialogs/edit-member-details-dialog";
import type { ChangedMember } from "../member-dialogs/member-dialog-props";
import { RemoveTeamMemberDialog } from "../member-dialogs/remove-team-member-dialog";
import { PermissionOverridesDialog } from "../permission-overrides/permission-overrides-dialog";
import { PersonalDetailsDialog } from "../personal-details/personal-details-dialog";
import type { MemberAction } from "./member-action-matrix";

type ChangeKind = "details" | "performance" | "edit" | "role" | "compensation" | "seniority" | "reporting" | "permissions" | "remove";
type Open = { kind: ChangeKind; member: ChangedMember } | null;

const KIND_OF: Partial<Record<MemberAction, ChangeKind>> = {
  details: "details",
  performance: "performance",
  permissions: "permissions",
  edit: "edit",
  role: "role",
  compensation: "compensation",
  seniority: "seniority",
  reporting: "reporting",
  remove: "remove",
  requestRole: "role",
  requestSeniority: "seniority",
  requestReporting: "reporting",
};

type Held = Omit<ChangedMember, "status"> & { status?: unknown; salary_amount?: number | null; currency?: string | null; access_level?: unknown };

// The member as the dialogs take it: the e-mail stands in for a missing
// name, the older flat pay fields for the newer ones.
const handed = (m: Held): ChangedMember => ({
  ...(m as ChangedMember),
  id: entityId(m),
  name: m.name || m.email || "",
  base_salary: m.base_salary ?? m.salary_amount ?? null,
  salary_currency: m.salary_currency ?? m.currency ?? null,
});

export function useMemberChangeDialogs() {
  const [open, setOpen] = useState<Open>(null);
  const openersFor = (member: Held): Partial<Record<MemberAction, () => void>> => {
    const out: Partial<Record<MemberAction, () => void>> = {};
    for (const [action, kind] of Object.entries(KIND_OF) as [MemberAction, ChangeKind][]) out[action] = () => setOpen({ kind, member: handed(member) });
    return out;
  };
  // For the AI rows, whose menu comes from the AI actions.
  const openDetails = (member: Held) => setOpen({ kind: "details", member: handed(member) });
  const openPerformance = (member: Held) => setOpen({ kind: "performance", member: handed(member) });
  return { open, close: () => setOpen(null), openersFor, openDetails, openPerformance };
}

export type MemberChangeDialogsProps = Omit<ChangeReportingDialogProps, "open" | "onClose" | "member"> & {
  open: Open;
  onClose: () => void;
  teamId: string;
  roleNameOf: (member: ChangedMember) => string | undefined;
  // An AI Executive's title, from the AI placement rules.
  executiveTitleOf?: (member: ChangedMember) => string | undefined;
  renderPerformance: (member: { id: string; name: string }, onClose: () => void) => ReactNode;
};

export function MemberChangeDialogs(props: MemberChangeDialogsProps) {
  const { open, onClose, teamId, allEmployees, allTeams, allDepartments } = props;
  if (!open) return null;
  const { kind, member } = open;
  const id = entityId(member);
  if (kind === "details") {
    return <PersonalDetailsDialog open onClose={onClose} employee={member} roleName={props.roleNameOf(member)} executiveTitle={props.executiveTitleOf?.(member)} />;
  }
  if (kind === "performance") return <>{props.renderPerformance({ id, name: member.name ?? "" }, onClose)}</>;
  if (kind === "permissions") return <PermissionOverridesDialog open onClose={onClose} member={{ id, name: member.name, custom_permissions: member.custom_permissions }} />;
  if (kind === "edit") return <EditMemberDetailsDialog open onClose={onClose} member={member} />;
  if (kind === "role") return <ChangeRoleDialog open onClose={onClose} member={member} teamId={teamId} />;
  if (kind === "compensation") return <ChangeCompensationDialog open onClose={onClose} member={member} teamId={teamId} />;
  if (kind === "seniority") return <ChangeSeniorityDialog open onClose={onClose} member={member} teamId={teamId} />;
  if (kind === "remove") return <RemoveTeamMemberDialog open onClose={onClose} member={member} teamId={teamId} />;
  return (
    <ChangeReportingDialog
      open
      onClose={onClose}
      member={member as ChangeReportingDialogProps["member"]}
      allEmployees={allEmployees}
      allTeams={allTeams}
      allDepartments={allDepartments}
    />
  );
}
