// The profile drawer's four tabs. What the employee may change themselves is
// edited inline; the rest (organisation, pay, schedule, bank) is shown only.
import { useTranslation } from "react-i18next";

import type { Award, EmployeeProfile } from "../../api/records/people";
import { dateLocale } from "../../lib/date-locale";
import { formatHoursMinutes } from "../../lib/format-duration";
import { formatMoney } from "../../lib/money-format";
import { card } from "../../ui/design/recipes";
import { EditableField, EditableGroup, EditableList, type GroupField } from "./editable-fields";
import { AwardMedal, InfoGrid, InfoRow, RarityLabel, Section, systemLabel, TextsSection, type PeopleLookups } from "./people-parts";
import {
  awardDate,
  awardTitle,
  dateText,
  humanizeCode,
  leaveCard,
  maskSecret,
  NO_VALUE,
  salaryOf,
  scheduleDaysText,
  scheduleHoursText,
  workScheduleOf,
} from "./people-rules";
import type { SaveField } from "./use-profile-save";

const DAY = "MMM d, yyyy";

function useTexts() {
  const { t } = useTranslation(["team", "awards"]);
  return t;
}

export function OverviewTab({ employee, lookups, save }: { employee: EmployeeProfile; lookups: PeopleLookups; save: SaveField }) {
  const t = useTexts();
  const locale = dateLocale();
  return (
    <>
      <Section title={t("sectionOrganization")}>
        <InfoGrid>
          <InfoRow label={t("fieldDepartment")}>{lookups.departmentName(employee.department_id)}</InfoRow>
          <InfoRow label={t("fieldTeam")}>{lookups.teamName(employee.team_id)}</InfoRow>
          <InfoRow label={t("fieldRole")}>{lookups.roleName(employee.role_id)}</InfoRow>
          <InfoRow label={t("fieldSeniority")}>{systemLabel(employee.seniority_level, "seniority")}</InfoRow>
          <InfoRow label={t("fieldContract")}>{systemLabel(employee.contract_type, "contractType")}</InfoRow>
          <InfoRow label={t("fieldReportsTo")}>{lookups.employeeName(employee.reports_to)}</InfoRow>
          <InfoRow label={t("fieldHireDate")}>{dateText(employee.hire_date, DAY, locale)}</InfoRow>
          <InfoRow label={t("fieldProbationEnd")}>{dateText(employee.probation_end_date, DAY, locale)}</InfoRow>
        </InfoGrid>
      </Section>
      <Section title={t("sectionContact")}>
        <div className="grid grid-cols-2 gap-x-4 gap-y-2">
          <EditableField label={t("fieldPhone")} kind="tel" value={employee.phone} onSave={(v) => save("phone", v)} />
          <EditableField label={t("fieldEmail")} kind="email" value={employee.email} onSave={(v) => save("email", v)} />
        </div>
      </Section>
      {employee.leave_balances?.length ? (
        <Section title={t("sectionLeaveBalances")}>
          <ul className="grid grid-cols-2 gap-2">
            {employee.leave_balances.map((balance, i) => {
              const leave = leaveCard(balance);
              return (
                <li key={balance.leave_type_id ?? i} className={`${card} flex flex-col gap-1.5 p-3`}>
                  <span className="text-xs text-muted-foreground">{leave.name || t("leaveFallback")}</span>
                  <span className="text-sm font-semibold tabular-nums">
                    {leave.remaining} / {leave.total} {t("daysShort")}
                  </span>
                  <span className="h-1.5 overflow-hidden rounded-full bg-muted" aria-hidden="true">
                    <span className="block h-full rounded-full bg-primary" style={{ width: `${leave.usedPercent}%` }} />
                  </span>
                </li>
              );
            })}
          </ul>
        </Section>
      ) : null}
    </>
  );
}

export function WorkTab({ employee }: { employee: EmployeeProfile }) {
  const t = useTexts();
  const locale = dateLocale();
  const salary = salaryOf(employee);
  const schedule = workScheduleOf(employee);
  const bank = employee.bank_details;
  const breakMinutes = schedule.break_duration_minutes;
  return (
    <>
      <Section title={t("sectionCompensation")}>
        <InfoGrid>
          <InfoRow label={t("fieldSalary")}>{salary.amount === null ? "" : formatMoney(salary.amount, salary.currency)}</InfoRow>
          <InfoRow label={t("fieldSalaryType")}>{systemLabel(salary.type, "salaryType")}</InfoRow>
          <InfoRow label={t("fieldPayFrequency")}>{systemLabel(salary.frequency, "payFrequency")}</InfoRow>
          <InfoRow label={t("fieldEffectiveDate")}>{dateText(salary.effectiveDate, DAY, locale)}</InfoRow>
        </InfoGrid>
      </Section>
      <Section title={t("sectionWorkSchedule")}>
        <InfoGrid>
          <InfoRow label={t("fieldScheduleType")}>{systemLabel(schedule.type, "workSchedule")}</InfoRow>
          <InfoRow label={t("fieldWeeklyHours")}>{schedule.weekly_hours ?? ""}</InfoRow>
          <InfoRow label={t("fieldWorkingDays")} wide>
            {scheduleDaysText(schedule.days, locale)}
          </InfoRow>
          <InfoRow label={t("fieldHours")}>{scheduleHoursText(schedule)}</InfoRow>
          <InfoRow label={t("fieldBreak")}>
            {typeof breakMinutes === "number" ? formatHoursMinutes(Math.floor(breakMinutes / 60), breakMinutes % 60) : ""}
          </InfoRow>
          <InfoRow label={t("fieldTimezone")}>{schedule.timezone ?? ""}</InfoRow>
        </InfoGrid>
      </Section>
      {bank && (bank.bank_name || bank.iban) ? (
        <Section title={t("sectionBankDetails")}>
          <InfoGrid>
            <InfoRow label={t("fieldBank")}>{bank.bank_name ?? ""}</InfoRow>
            <InfoRow label={t("fieldIban")}>{maskSecret(bank.iban)}</InfoRow>
          </InfoGrid>
        </Section>
      ) : null}
    </>
  );
}

export function PersonalTab({ employee, save }: { employee: EmployeeProfile; save: SaveField }) {
  const t = useTexts();
  const locale = dateLocale();
  const address: readonly GroupField[] = [
    { key: "street", label: t("fieldStreet"), wide: true },
    { key: "city", label: t("fieldCity") },
    { key: "state", label: t("fieldState") },
    { key: "postal_code", label: t("fieldPostalCode") },
    { key: "country", label: t("fieldCountry") },
  ];
  const emergency: readonly GroupField[] = [
    { key: "name", label: t("fieldContactName") },
    { key: "relationship", label: t("fieldRelationship") },
    { key: "phone", label: t("fieldPhone") },
    { key: "email", label: t("fieldEmail") },
  ];
  return (
    <>
      <Section title={t("sectionPersonalDetails")}>
        <div className="grid grid-cols-2 gap-x-4 gap-y-2">
          <EditableField
            label={t("fieldDateOfBirth")}
            kind="date"
            value={employee.date_of_birth}
            shown={dateText(employee.date_of_birth, DAY, locale)}
            onSave={(v) => save("date_of_birth", v)}
          />
          <EditableField label={t("fieldNationality")} value={employee.nationality} onSave={(v) => save("nationality", v)} />
          <dl className="contents">
            <InfoRow label={t("fieldGender")}>{humanizeCode(employee.gender)}</InfoRow>
            <InfoRow label={t("fieldTaxId")}>{maskSecret(employee.tax_id)}</InfoRow>
          </dl>
        </div>
      </Section>
      <EditableGroup title={t("sectionAddress")} fields={address} value={employee.address} onSave={(v) => save("address", v)} />
      <EditableGroup
        title={t("sectionEmergencyContact")}
        fields={emergency}
        value={employee.emergency_contact}
        onSave={(v) => save("emergency_contact", v)}
      />
      <Section title={t("sectionEducation")}>
        {employee.education?.length ? (
          <ul className="flex flex-col gap-2">
            {employee.education.map((e, i) => (
              <li key={i} className={`${card} flex flex-col gap-0.5 p-3`}>
                <span className="text-sm font-medium">
                  {e.degree && e.field_of_study ? t("educationDegreeIn", { degree: e.degree, field: e.field_of_study }) : e.degree || e.field_of_study}
                </span>
                {e.institution ? <span className="text-xs text-muted-foreground">{e.institution}</span> : null}
                <span className="text-xs text-muted-foreground">
                  {dateText(e.start_date, "MMM yyyy", locale)} — {e.end_date ? dateText(e.end_date, "MMM yyyy", locale) : t("present")}
                </span>
              </li>
            ))}
          </ul>
        ) : (
          <p className="text-sm text-muted-foreground">{t("noEducationRecords")}</p>
        )}
      </Section>
    </>
  );
}

function AwardRow({ award }: { award: Award }) {
  const t = useTexts();
  const date = awardDate(award);
  return (
    <li className={`${card} flex items-center gap-3 p-3`}>
      <AwardMedal award={award} />
      <span className="min-w-0 flex-1">
        <span className="block truncate text-sm font-medium">{awardTitle(award) || t("awards:awardFallback")}</span>
        <span className="block text-xs text-muted-foreground">{date ? dateText(date, DAY, dateLocale()) : NO_VALUE}</span>
      </span>
      <RarityLabel award={award} />
    </li>
  );
}

export function AchievementsTab({ employee, awards, save }: { employee: EmployeeProfile; awards: Award[]; save: SaveField }) {
  const t = useTexts();
  return (
    <>
      <Section title={t("sectionAwards")}>
        {awards.length ? (
          <ul className="flex flex-col gap-2">
            {awards.map((a, i) => (
              <AwardRow key={a._id ?? a.id ?? i} award={a} />
            ))}
          </ul>
        ) : (
          <p className="text-sm text-muted-foreground">{t("noAwardsYet")}</p>
        )}
      </Section>
      <EditableList
        title={t("sectionSkills")}
        items={employee.skills}
        placeholder={t("addSkillPlaceholder")}
        emptyText={NO_VALUE}
        onSave={(v) => save("skills", v)}
      />
      <EditableList
        title={t("sectionLanguages")}
        items={employee.languages}
        placeholder={t("addLanguagePlaceholder")}
        emptyText={NO_VALUE}
        onSave={(v) => save("languages", v)}
      />
      <TextsSection title={t("sectionCertifications")} texts={employee.certifications} />
    </>
  );
}
