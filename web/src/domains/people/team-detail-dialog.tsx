// `TeamDetailDialog`: a team's leader, department, member count and creation
// date. The leader's and the department's cards open those records instead.
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../api/records/identity";
import type { Team } from "../../api/records/people";
import { useTeam } from "../../api/resources/people/organisation";
import { dateLocale } from "../../lib/date-locale";
import { Modal } from "../../ui/dialogs/modal";
import { InfoGrid, InfoRow, RecordCard, usePeopleLookups, type OpenRecord } from "./people-parts";
import { countWhere, dateText, teamLeaderId } from "./people-rules";

export type TeamDetailDialogProps = {
  team: Team;
  onClose: () => void;
  onOpenEmployee?: OpenRecord;
  onOpenDepartment?: OpenRecord;
};

export function TeamDetailDialog({ team: given, onClose, onOpenEmployee, onOpenDepartment }: TeamDetailDialogProps) {
  const { t } = useTranslation("team");
  const id = entityId(given);
  const full = useTeam(id);
  const team = (full.data as Team | undefined) ?? given;
  const lookups = usePeopleLookups();

  const members = countWhere(lookups.employees, "team_id", id);
  const departmentId = idText(team.department_id);
  const departmentName = lookups.departmentName(departmentId) || team.department_name || "";
  const leaderId = teamLeaderId(team);
  const leaderName = lookups.employeeName(leaderId) || team.leader_name || "";
  const subtitle = [t("membersCount", { count: members }), departmentName].filter(Boolean).join(" · ");

  return (
    <Modal open onClose={onClose} title={team.name ?? ""} description={subtitle} size="md">
      <div className="flex flex-col gap-3">
        {leaderName ? (
          <RecordCard
            label={t("columnLeader")}
            name={leaderName}
            onOpen={leaderId && onOpenEmployee ? () => onOpenEmployee({ id: leaderId, name: leaderName }) : undefined}
          />
        ) : null}
        {departmentId && departmentName ? (
          <RecordCard
            label={t("fieldDepartment")}
            name={departmentName}
            onOpen={onOpenDepartment ? () => onOpenDepartment({ id: departmentId, name: departmentName }) : undefined}
          />
        ) : null}
        <InfoGrid>
          <InfoRow label={t("membersLabel")}>{members}</InfoRow>
          <InfoRow label={t("createdLabel")}>{dateText(team.created_at, "MMM d, yyyy", dateLocale())}</InfoRow>
        </InfoGrid>
      </div>
    </Modal>
  );
}
