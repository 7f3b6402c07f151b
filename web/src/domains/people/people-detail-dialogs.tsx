// The people detail dialogs as one opener: shows the record it is given and,
// when a dialog opens another record (a manager, a team's department, a
// department's head), shows that one in its place.
import { Suspense } from "react";

import type { Department, EmployeeProfile, Role, Team } from "../../api/records/people";
import { DepartmentDetailDialog } from "./department-detail-dialog";
import { EmployeeDetailDialog } from "./employee-detail-dialog";
import { RoleDetailDialog } from "./role-detail-dialog";
import { TeamDetailDialog } from "./team-detail-dialog";

export type PeopleRecord =
  | { kind: "employee"; record: EmployeeProfile }
  | { kind: "team"; record: Team }
  | { kind: "department"; record: Department }
  | { kind: "role"; record: Role };

export type PeopleDetailDialogsProps = {
  opened: PeopleRecord | null;
  onChange: (next: PeopleRecord | null) => void;
};

export function PeopleDetailDialogs({ opened, onChange }: PeopleDetailDialogsProps) {
  if (!opened) return null;
  const close = () => onChange(null);
  const openEmployee = ({ id, name }: { id: string; name: string }) => onChange({ kind: "employee", record: { _id: id, id, name } });
  const openDepartment = ({ id, name }: { id: string; name: string }) => onChange({ kind: "department", record: { _id: id, id, name } });
  // A key per record, so a record opened in place starts from its own state.
  const key = `${opened.kind}:${opened.record._id ?? opened.record.id ?? ""}`;
  return (
    <Suspense fallback={null}>
      {opened.kind === "employee" ? (
        <EmployeeDetailDialog key={key} employeeEntity={opened.record} onClose={close} onOpenEmployee={openEmployee} />
      ) : opened.kind === "team" ? (
        <TeamDetailDialog key={key} team={opened.record} onClose={close} onOpenEmployee={openEmployee} onOpenDepartment={openDepartment} />
      ) : opened.kind === "department" ? (
        <DepartmentDetailDialog key={key} department={opened.record} onClose={close} onOpenEmployee={openEmployee} />
      ) : (
        <RoleDetailDialog key={key} role={opened.record} onClose={close} />
      )}
    </Suspense>
  );
}
