// The dialogs the rows of the two system-department lists open besides
// their own: placing or changing a person without a team (the empty team
// segment addresses them), and the details and past performance of a
// dismissed person.
import type { ReactNode } from "react";

import { ChangeCompensationDialog } from "../../people/member-dialogs/change-compensation-dialog";
import { ChangeRoleDialog } from "../../people/member-dialogs/change-role-dialog";
import { ChangeSeniorityDialog } from "../../people/member-dialogs/change-seniority-dialog";
import type { ChangedMember } from "../../people/member-dialogs/member-dialog-props";
import type { DismissedAction } from "../../people/offboarding/dismissed-employees-dialog";
import { idOf, type PoolEmployee } from "../../people/offboarding/people-pool";
import type { UnassignedAction } from "../../people/offboarding/unassigned-employees-dialog";
import { PersonalDetailsDialog } from "../../people/personal-details/personal-details-dialog";
import { UNASSIGNED_PREFIX } from "../transfer/transfer-rules";
import { TransferMemberDialog } from "../transfer/transfer-member-dialog";
import { MemberPerformanceDialog } from "../../time/performance/member-performance-dialog";

const memberOf = (e: PoolEmployee): ChangedMember => ({ ...(e as ChangedMember), id: idOf(e), name: e.name || e.email || "" });

const performanceOf = (e: PoolEmployee, close: () => void) => <MemberPerformanceDialog open onClose={close} member={{ id: idOf(e), name: e.name || e.email || "" }} />;

export function unassignedActionDialog(departmentId: string) {
  return (action: UnassignedAction, e: PoolEmployee, close: () => void): ReactNode => {
    if (action === "assignToTeam") return <TransferMemberDialog open onClose={close} sourceTeamId={`${UNASSIGNED_PREFIX}${departmentId}`} defaultMemberId={idOf(e)} mode="team-member" />;
    if (action === "changeRole") return <ChangeRoleDialog open onClose={close} member={memberOf(e)} teamId="" />;
    if (action === "changeCompensation") return <ChangeCompensationDialog open onClose={close} member={memberOf(e)} teamId="" />;
    if (action === "changeSeniority") return <ChangeSeniorityDialog open onClose={close} member={memberOf(e)} teamId="" />;
    return performanceOf(e, close);
  };
}

export function dismissedActionDialog(action: DismissedAction, e: PoolEmployee, roleName: string | null, close: () => void): ReactNode {
  if (action === "personalDetails") return <PersonalDetailsDialog open onClose={close} employee={e} roleName={roleName} />;
  return performanceOf(e, close);
}
