// `EmployeeDetailDialog`: one colleague, read-only. Shows the record it was
// opened with at once and the full record once it has been read; a failed
// read leaves the first one shown. The manager's card opens that employee.
// Codes show as their translated labels, else humanised.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../api/records/identity";
import type { Award, EmployeeProfile } from "../../api/records/people";
import { useAwards } from "../../api/resources/people/awards";
import { useEmployee } from "../../api/resources/people/organisation";
import { listOf } from "../../api/resources/rest-resource";
import { dateLocale } from "../../lib/date-locale";
import { ACCESS_LEVEL_BY_NUMBER } from "./permissions/access-levels";
import { accessLevelNumber } from "./permissions/access-levels";
import { Modal } from "../../ui/dialogs/modal";
import { ActivityDot, Avatar, AwardMedal, InfoGrid, InfoRow, RecordCard, Section, systemLabel, TextsSection, usePeopleLookups, type OpenRecord } from "./people-parts";
import { avatarOf, awardBelongsTo, codeAndAmount, dateText, employeeName, NO_VALUE, salaryOf, statusOf, workScheduleOf } from "./people-rules";

export type EmployeeDetailDialogProps = {
  employeeEntity: EmployeeProfile;
  onClose: () => void;
  onOpenEmployee?: OpenRecord;
};

export function EmployeeDetailDialog({ employeeEntity, onClose, onOpenEmployee }: EmployeeDetailDialogProps) {
  const { t } = useTranslation(["team", "roles"]);
  const id = entityId(employeeEntity);
  const full = useEmployee(id);
  const employee = (full.data as EmployeeProfile | undefined) ?? employeeEntity;
  const lookups = usePeopleLookups();
  const awardsReply = useAwards();
  const awards = useMemo(() => listOf<Award>(awardsReply.data).filter((a) => awardBelongsTo(a, id)), [awardsReply.data, id]);
  const locale = dateLocale();

  const name = employeeName(employee);
  const status = statusOf(employee.status);
  const level = ACCESS_LEVEL_BY_NUMBER[accessLevelNumber(employee.access_level) ?? 0];
  const managerId = idText(employee.reports_to);
  const managerName = lookups.employeeName(managerId) || managerId;
  const salary = salaryOf(employee);
  const schedule = workScheduleOf(employee);

  const header = (
    <div className="flex items-center gap-3">
      <Avatar name={name} url={avatarOf(employee)} size="lg" />
      <div className="min-w-0">
        <h2 className="truncate text-lg font-semibold">{name || NO_VALUE}</h2>
        {employee.job_title ? <p className="truncate text-sm text-muted-foreground">{employee.job_title}</p> : null}
        <p className="flex flex-wrap items-center gap-x-2 text-xs text-muted-foreground">
          {status.active ? <ActivityDot activity={employee.activity_status} /> : <span>{t("inactive")}</span>}
          {employee.seniority_level ? <span>{systemLabel(employee.seniority_level, "seniority")}</span> : null}
          {level ? <span>{t(`roles:${level.labelKey}`)}</span> : null}
        </p>
      </div>
    </div>
  );

  return (
    <Modal open onClose={onClose} header={header} title={name} size="lg">
      <div className="flex flex-col gap-6">
        {awards.length > 0 ? (
          <ul className="flex flex-wrap gap-2" aria-label={t("sectionAwards")}>
            {awards.map((a, i) => (
              <li key={a._id ?? a.id ?? i}>
                <AwardMedal award={a} />
              </li>
            ))}
          </ul>
        ) : null}
        <Section title={t("sectionOrganization")}>
          <InfoGrid>
            <InfoRow label={t("fieldDepartment")}>{lookups.departmentName(employee.department_id)}</InfoRow>
            <InfoRow label={t("fieldTeam")}>{lookups.teamName(employee.team_id)}</InfoRow>
            <InfoRow label={t("fieldRole")}>{lookups.roleName(employee.role_id)}</InfoRow>
            <InfoRow label={t("fieldContract")}>{systemLabel(employee.contract_type, "contractType")}</InfoRow>
            <InfoRow label={t("fieldHireDate")}>{dateText(employee.hire_date, "MMM d, yyyy", locale)}</InfoRow>
            {managerId ? (
              <div className="col-span-2">
                <RecordCard
                  label={t("fieldReportsTo")}
                  name={managerName}
                  onOpen={onOpenEmployee ? () => onOpenEmployee({ id: managerId, name: managerName }) : undefined}
                />
              </div>
            ) : (
              <InfoRow label={t("fieldReportsTo")}>{""}</InfoRow>
            )}
          </InfoGrid>
        </Section>
        <Section title={t("sectionContact")}>
          <InfoGrid>
            <InfoRow label={t("fieldEmail")}>{employee.email ?? ""}</InfoRow>
            <InfoRow label={t("fieldPhone")}>{employee.phone ?? ""}</InfoRow>
          </InfoGrid>
        </Section>
        {salary.amount !== null && salary.amount > 0 ? (
          <Section title={t("sectionCompensation")}>
            <InfoGrid>
              <InfoRow label={t("fieldSalary")}>{codeAndAmount(salary.currency, salary.amount)}</InfoRow>
              <InfoRow label={t("fieldSalaryType")}>{systemLabel(salary.type, "salaryType")}</InfoRow>
              <InfoRow label={t("fieldSchedule")}>{systemLabel(schedule.type, "workSchedule")}</InfoRow>
            </InfoGrid>
          </Section>
        ) : null}
        <TextsSection title={t("sectionSkills")} texts={employee.skills} />
      </div>
    </Modal>
  );
}
