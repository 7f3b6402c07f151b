// The invitation rows of the wizard: which rows go out (those with an
// e-mail), what each must hold, the request body, and the outcome of a batch
// of invitations that answer one by one. Pure.
import type { InvitedMember } from "../../stores/onboarding/onboarding-store";
import { isEmail } from "./create-rules";

export const MAX_INVITE_ROWS = 5;

export type InviteRow = InvitedMember;

export type RowErrors = Partial<Record<"name" | "email" | "role_id", string>>;

export function emptyRow(teamId = ""): InviteRow {
  return { name: "", email: "", role_id: "", team_id: teamId };
}

// Message keys of the `onboarding` namespace; a row without an e-mail is
// not sent and so never wrong.
export function rowErrors(row: InviteRow): RowErrors {
  if (row.email.trim() === "") return {};
  const errors: RowErrors = {};
  if (row.name.trim() === "") errors.name = "steps.inviteMembers.nameRequired";
  if (!isEmail(row.email)) errors.email = "create.invalidEmail";
  if (row.role_id === "") errors.role_id = "steps.inviteMembers.roleRequired";
  return errors;
}

export function rowsToSend(rows: readonly InviteRow[]): InviteRow[] {
  return rows.filter((row) => row.email.trim() !== "");
}

export function inviteBody(row: InviteRow) {
  return {
    email: row.email.trim(),
    name: row.name.trim(),
    platformRole: "member" as const,
    ...(row.role_id ? { role_id: row.role_id } : {}),
    ...(row.team_id ? { team_id: row.team_id } : {}),
  };
}

export type InviteOutcome = {
  invited: InviteRow[];
  failedEmails: string[];
  firstFailure: string | null;
};

export function inviteOutcome(rows: readonly InviteRow[], answers: readonly PromiseSettledResult<unknown>[]): InviteOutcome {
  const invited: InviteRow[] = [];
  const failedEmails: string[] = [];
  let firstFailure: string | null = null;
  answers.forEach((answer, i) => {
    const row = rows[i];
    if (!row) return;
    if (answer.status === "fulfilled") {
      invited.push({ name: row.name.trim(), email: row.email.trim(), role_id: row.role_id, team_id: row.team_id });
      return;
    }
    failedEmails.push(row.email.trim());
    if (firstFailure === null) firstFailure = answer.reason instanceof Error && answer.reason.message ? answer.reason.message : "";
  });
  return { invited, failedEmails, firstFailure };
}
