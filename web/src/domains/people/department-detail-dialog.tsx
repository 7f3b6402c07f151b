// `DepartmentDetailDialog`: a department's head, its numbers of employees and
// teams, and its creation date. The head's card opens that employee instead.
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { Department } from "../../api/records/people";
import { useDepartment } from "../../api/resources/people/organisation";
import { dateLocale } from "../../lib/date-locale";
import { Modal } from "../../ui/dialogs/modal";
import { InfoGrid, InfoRow, RecordCard, usePeopleLookups, type OpenRecord } from "./people-parts";
import { countWhere, dateText, departmentHeadId } from "./people-rules";

export type DepartmentDetailDialogProps = {
  department: Department;
  onClose: () => void;
  onOpenEmployee?: OpenRecord;
};

export function DepartmentDetailDialog({ department: given, onClose, onOpenEmployee }: DepartmentDetailDialogProps) {
  const { t } = useTranslation("department");
  const id = entityId(given);
  const full = useDepartment(id);
  const department = (full.data as Department | undefined) ?? given;
  const lookups = usePeopleLookups();

  const employees = countWhere(lookups.employees, "department_id", id);
  const teams = countWhere(lookups.teams, "department_id", id);
  const headId = departmentHeadId(department, lookups.teams);
  const headName = lookups.employeeName(headId) || department.head_employee_name || "";
  const subtitle = `${t("employeesCount", { count: employees })} · ${t("teamsCount", { count: teams })}`;

  return (
    <Modal open onClose={onClose} title={department.name ?? ""} description={subtitle} size="md">
      <div className="flex flex-col gap-3">
        {headName ? (
          <RecordCard
            label={t("departmentHeadLabel")}
            name={headName}
            onOpen={headId && onOpenEmployee ? () => onOpenEmployee({ id: headId, name: headName }) : undefined}
          />
        ) : null}
        <InfoGrid>
          <InfoRow label={t("employeesLabel")}>{employees}</InfoRow>
          <InfoRow label={t("teamsLabel")}>{teams}</InfoRow>
          <InfoRow label={t("createdLabel")}>{dateText(department.created_at, "MMM d, yyyy", dateLocale())}</InfoRow>
        </InfoGrid>
      </div>
    </Modal>
  );
}
