// `PersonalDetailsDialog`: what the service knows of one employee, read-only,
// in tabs: contact, employment (pay only for a viewer who may see salaries),
// qualifications, the emergency contact and a dismissed employee's
// termination. It sends nothing; it reads the teams and departments only to
// name the employee's own.
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { idText } from "../../../api/records/identity";
import { useDepartments, useTeams } from "../../../api/resources/people/organisation";
import { dateLocale } from "../../../lib/date-locale";
import { formatDuration } from "../../../lib/format-duration";
import { Modal } from "../../../ui/dialogs/modal";
import { Tabs } from "../../../ui/frame/tabs";
import { listOf } from "../../../api/records/list-reply";
import { dayText, idOf, isActiveEmployee } from "../offboarding/people-pool";
import { PoolStatus } from "../offboarding/pool-parts";
import { firstLastInitials } from "../../../lib/name-initials";
import { usePermissions } from "../permissions/use-permissions";
import {
  chipGroups,
  detailTabs,
  educationEntries,
  emergencySection,
  employmentSections,
  personalSections,
  terminationSection,
  type DetailSection,
  type DetailsEmployee,
  type DetailTab,
  type DetailTexts,
} from "./personal-details-rules";

export type PersonalDetailsDialogProps = {
  open: boolean;
  onClose: () => void;
  employee: DetailsEmployee;
  roleName?: string | null;
  // An AI Executive's title, which the opener reads from the AI placement
  // rules; it stands in the header in place of the role's name.
  executiveTitle?: string;
};

const TAB_KEYS: Readonly<Record<DetailTab, string>> = {
  personal: "dialogContactInformationTitle",
  employment: "dialogEmploymentTitle",
  qualifications: "dialogSkillsQualificationsTitle",
  emergency: "dialogEmergencyContactTitle",
  termination: "dialogTerminationTitle",
};

const nameIn = (reply: unknown, id: unknown): string => {
  const wanted = idText(id);
  if (!wanted) return "";
  const found = listOf<{ id?: unknown; _id?: unknown; name?: string }>(reply).find((r) => idOf(r) === wanted);
  return found?.name ?? "";
};

export function PersonalDetailsDialog(props: PersonalDetailsDialogProps) {
  if (!props.open) return null;
  return <OpenPersonalDetails {...props} />;
}

function OpenPersonalDetails({ onClose, employee, roleName, executiveTitle }: PersonalDetailsDialogProps) {
  const { t, i18n } = useTranslation("department");
  const [tab, setTab] = useState<DetailTab>("personal");
  const teams = useTeams({});
  const departments = useDepartments({});
  const maySeePay = usePermissions().hasViewAny("employees.salary");
  const texts: DetailTexts = useMemo(() => {
    const locale = dateLocale();
    const grouping = new Intl.NumberFormat(i18n.language);
    return {
      t: (key) => t(key),
      date: (value) => {
        const shown = dayText(value, locale);
        return shown === "--" ? "" : shown;
      },
      hours: (value) => formatDuration(value),
      number: (value) => grouping.format(value),
    };
  }, [t, i18n.language]);

  const tabs = detailTabs(employee);
  const roleLabel = executiveTitle || roleName || t("detailNoRole");
  const jobTitle = typeof employee.job_title === "string" ? employee.job_title.trim() : "";
  const lookups = { roleName, teamName: nameIn(teams.data, employee.team_id), departmentName: nameIn(departments.data, employee.department_id), maySeePay };

  const header = (
    <div className="flex min-w-0 items-center gap-3">
      <span aria-hidden="true" className="flex h-12 w-12 shrink-0 items-center justify-center rounded-full bg-primary text-base font-semibold text-primary-foreground">
        {firstLastInitials(employee.name)}
      </span>
      <div className="min-w-0">
        <div className="flex flex-wrap items-center gap-2">
          <h2 className="truncate text-lg font-semibold">{employee.name}</h2>
          <PoolStatus active={isActiveEmployee({ status: employee.status })} presence={typeof employee.activity_status === "string" ? employee.activity_status : undefined} />
        </div>
        <p className="truncate text-sm text-muted-foreground">{roleLabel}</p>
        {jobTitle && jobTitle !== roleLabel ? <p className="truncate text-xs text-muted-foreground">{jobTitle}</p> : null}
      </div>
    </div>
  );

  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t("dialogPersonalDetailsTitle")}
      header={header}
      headerBelow={<Tabs className="px-5" tabs={tabs.map((id) => ({ id, label: t(TAB_KEYS[id]) }))} activeTab={tab} onTabChange={(id) => setTab(id as DetailTab)} />}
    >
      <div className="flex flex-col gap-5" role="tabpanel">
        {tab === "personal" ? personalSections(employee, texts).map((s) => <Section key={s.title} section={s} />) : null}
        {tab === "employment" ? employmentSections(employee, texts, lookups).map((s) => <Section key={s.title} section={s} />) : null}
        {tab === "qualifications" ? <Qualifications employee={employee} /> : null}
        {tab === "emergency" ? <Section section={emergencySection(employee, texts)} /> : null}
        {tab === "termination" ? <Section section={terminationSection(employee, texts)} /> : null}
      </div>
    </Modal>
  );
}

function Section({ section }: { section: DetailSection }) {
  return (
    <section aria-label={section.title}>
      <h3 className="mb-2 text-sm font-semibold">{section.title}</h3>
      <dl className="grid gap-x-6 gap-y-2 sm:grid-cols-2">
        {section.rows.map((row) => (
          <div key={row.label} className="min-w-0">
            <dt className="text-xs text-muted-foreground">{row.label}</dt>
            <dd className="break-words text-sm">{row.value}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}

function Qualifications({ employee }: { employee: DetailsEmployee }) {
  const { t } = useTranslation("department");
  const education = educationEntries(employee);
  const groups = chipGroups(employee, t);
  return (
    <>
      {education.length > 0 ? (
        <section aria-label={t("dialogEducationTitle")}>
          <h3 className="mb-2 text-sm font-semibold">{t("dialogEducationTitle")}</h3>
          <ul className="flex flex-col gap-2">
            {education.map((item, i) => (
              <li key={i} className="text-sm">
                <p className="font-medium">{item.heading}</p>
                {item.field ? <p className="text-muted-foreground">{item.field}</p> : null}
                {item.years ? <p className="text-xs text-muted-foreground">{item.years}</p> : null}
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {groups.length > 0 ? (
        <section aria-label={t("dialogSkillsQualificationsTitle")}>
          <h3 className="mb-2 text-sm font-semibold">{t("dialogSkillsQualificationsTitle")}</h3>
          <dl className="flex flex-col gap-2">
            {groups.map((group) => (
              <div key={group.label}>
                <dt className="text-xs text-muted-foreground">{group.label}</dt>
                <dd className="mt-1 flex flex-wrap gap-1.5">
                  {group.items.map((item) => (
                    <span key={item} className="rounded-full border border-border bg-muted px-2 py-0.5 text-xs">
                      {item}
                    </span>
                  ))}
                </dd>
              </div>
            ))}
          </dl>
        </section>
      ) : null}
    </>
  );
}
