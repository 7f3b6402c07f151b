// What the openers of the member change dialogs hand over: the member as
// they hold it (any part may be missing) and, for the team-scoped dialogs,
// the team whose member route is used ("" for an employee without a team).
import type { Employee } from "../../../api/records/people";

export type ChangedMember = Partial<Employee> & {
  contract_type?: string | null;
  base_salary?: number | null;
  salary_type?: string | null;
  salary_currency?: string | null;
  seniority_level?: string | null;
};

export type MemberDialogProps = { open: boolean; onClose: () => void; member: ChangedMember };

export type TeamMemberDialogProps = MemberDialogProps & { teamId: string };
