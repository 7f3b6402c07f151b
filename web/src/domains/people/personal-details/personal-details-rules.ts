// What the personal details dialog shows of one employee: which tabs it has,
// and per tab the sections of label and value rows, empty rows left out.
// Pure: texts, dates and durations come in through `DetailTexts`.
import { format, isValid, parseISO } from "date-fns";

import { seniorityWord } from "../seniority-words";

type Loose = Record<string, unknown>;

export type DetailsEmployee = Loose & {
  name?: string | null;
  email?: string | null;
  team_id?: unknown;
  department_id?: unknown;
  status?: unknown;
  termination?: unknown;
};

export type DetailTab = "personal" | "employment" | "qualifications" | "emergency" | "termination";

export type DetailRow = { label: string; value: string };
export type DetailSection = { title: string; rows: DetailRow[] };

export type DetailTexts = {
  t: (key: string) => string;
  date: (value: unknown) => string;
  hours: (value: number) => string;
  number: (value: number) => string;
};

export type DetailLookups = { roleName?: string | null; teamName?: string; departmentName?: string; maySeePay: boolean };

const isObject = (v: unknown): v is Loose => typeof v === "object" && v !== null && !Array.isArray(v);
const text = (v: unknown): string => (typeof v === "string" ? v.trim() : typeof v === "number" && Number.isFinite(v) ? String(v) : "");
const texts = (v: unknown): string[] => (Array.isArray(v) ? v.map(text).filter(Boolean) : []);
const objectOf = (v: unknown): Loose => (isObject(v) ? v : {});

const CONTRACT_KEYS: Readonly<Record<string, string>> = {
  fullTime: "contractFullTime",
  full_time: "contractFullTime",
  partTime: "contractPartTime",
  part_time: "contractPartTime",
  contract: "contractContract",
  contractor: "contractContract",
  freelance: "contractFreelance",
  intern: "contractIntern",
};

const TERMINATION_KEYS: Readonly<Record<string, string>> = {
  resignation: "terminationResignation",
  mutualAgreement: "terminationMutualAgreement",
  endOfContract: "terminationEndOfContract",
  redundancy: "terminationRedundancy",
  performanceBased: "terminationPerformanceBased",
  misconduct: "terminationMisconduct",
  retirement: "terminationRetirement",
  other: "terminationOther",
};

export function seniorityLabel(value: unknown, t: (key: string) => string): string {
  const level = text(value);
  if (!level) return "";
  return seniorityWord(level, t);
}

export const contractLabel = (value: unknown, t: (key: string) => string): string => {
  const v = text(value);
  return CONTRACT_KEYS[v] ? t(CONTRACT_KEYS[v]) : v;
};

export const terminationReasonLabel = (value: unknown, t: (key: string) => string): string => {
  const v = text(value);
  return TERMINATION_KEYS[v] ? t(TERMINATION_KEYS[v]) : v;
};

// "52,000 USD (perHour)": the amount grouped for the locale, the currency
// (EUR when none) and the pay type (fixed when none).
export function payText(amount: unknown, currency: unknown, type: unknown, number: (v: number) => string): string {
  const value = typeof amount === "number" ? amount : Number(amount);
  if (amount === null || amount === undefined || amount === "" || !Number.isFinite(value)) return "";
  return `${number(value)} ${text(currency) || "EUR"} (${text(type) || "fixed"})`;
}

export function addressText(address: unknown): string {
  const a = objectOf(address);
  return ["street", "city", "state", "postal_code", "country"].map((k) => text(a[k])).filter(Boolean).join(", ");
}

const hasEducation = (e: DetailsEmployee) => Array.isArray(e.education) && e.education.length > 0;

export function detailTabs(e: DetailsEmployee): DetailTab[] {
  const emergency = objectOf(e.emergency_contact);
  const qualifications = hasEducation(e) || ["skills", "languages", "certifications"].some((k) => texts(e[k]).length > 0);
  return [
    "personal",
    "employment",
    ...(qualifications ? (["qualifications"] as const) : []),
    ...(["name", "phone", "email"].some((k) => text(emergency[k])) ? (["emergency"] as const) : []),
    ...(isObject(e.termination) ? (["termination"] as const) : []),
  ];
}

const rows = (pairs: [string, string][], t: (key: string) => string): DetailRow[] => pairs.filter(([, value]) => value !== "").map(([key, value]) => ({ label: t(key), value }));

export function personalSections(e: DetailsEmployee, x: DetailTexts): DetailSection[] {
  const contact = { title: x.t("dialogContactInformationTitle"), rows: rows([["detailEmail", text(e.email)], ["detailPhone", text(e.phone)], ["detailAddress", addressText(e.address)]], x.t) };
  const personal = rows([["detailDateOfBirth", x.date(e.date_of_birth)], ["detailGender", text(e.gender)], ["detailNationality", text(e.nationality)]], x.t);
  return personal.length > 0 ? [contact, { title: x.t("dialogPersonalTitle"), rows: personal }] : [contact];
}

export function employmentSections(e: DetailsEmployee, x: DetailTexts, lookups: DetailLookups): DetailSection[] {
  const hours = Number(e.contracted_hours_per_week);
  const status = objectOf(e.status);
  const employment: DetailSection = {
    title: x.t("dialogEmploymentTitle"),
    rows: rows(
      [
        ["detailEmployeeNumber", text(e.employee_number)],
        ["detailRole", text(lookups.roleName)],
        ["detailDepartment", lookups.departmentName ?? ""],
        ["detailTeam", lookups.teamName ?? ""],
        ["detailSeniority", seniorityLabel(e.seniority_level, x.t)],
        ["detailContractType", contractLabel(e.contract_type, x.t)],
        ["detailWorkSchedule", text(e.work_schedule_type)],
        ["detailWeeklyHours", Number.isFinite(hours) && hours !== 0 ? x.hours(hours) : ""],
        ["detailHireDate", x.date(text(e.hire_date) || status.start_date)],
        ["detailProbationEnd", x.date(e.probation_end_date)],
        ["detailContractEnd", x.date(e.contract_end_date)],
      ],
      x.t,
    ),
  };
  if (!lookups.maySeePay) return [employment];
  const additional = Number(e.additional_pay);
  const pay = rows(
    [
      ["detailBaseSalary", payText(e.base_salary, e.salary_currency, e.salary_type, x.number)],
      ["detailAdditionalPay", additional > 0 ? payText(additional, e.additional_pay_currency, e.additional_pay_type, x.number) : ""],
      ["detailPayFrequency", text(e.pay_frequency)],
      ["detailTaxId", text(e.tax_id)],
    ],
    x.t,
  );
  return [employment, { title: x.t("dialogCompensationTitle"), rows: pay }];
}

export type EducationEntry = { heading: string; field: string; years: string };

const yearOf = (value: unknown): string => {
  const v = text(value);
  if (!v) return "";
  const day = /^\d{4}-\d{2}-\d{2}$/.test(v) ? parseISO(v) : new Date(v);
  return isValid(day) ? format(day, "yyyy") : "";
};

export function educationEntries(e: DetailsEmployee): EducationEntry[] {
  if (!Array.isArray(e.education)) return [];
  return e.education.map((item) => {
    const row = objectOf(item);
    const start = yearOf(row.start_date);
    const end = yearOf(row.end_date);
    return {
      heading: [text(row.degree), text(row.institution)].filter(Boolean).join(" — "),
      field: text(row.field_of_study),
      years: end ? `${start} – ${end}` : start,
    };
  });
}

export function chipGroups(e: DetailsEmployee, t: (key: string) => string): { label: string; items: string[] }[] {
  return (
    [
      ["detailSkills", texts(e.skills)],
      ["detailLanguages", texts(e.languages)],
      ["detailCertifications", texts(e.certifications)],
    ] as const
  )
    .filter(([, items]) => items.length > 0)
    .map(([key, items]) => ({ label: t(key), items: [...items] }));
}

export function emergencySection(e: DetailsEmployee, x: DetailTexts): DetailSection {
  const c = objectOf(e.emergency_contact);
  return {
    title: x.t("dialogEmergencyContactTitle"),
    rows: rows([["detailName", text(c.name)], ["detailRelationship", text(c.relationship)], ["detailPhone", text(c.phone)], ["detailEmail", text(c.email)]], x.t),
  };
}

export function terminationSection(e: DetailsEmployee, x: DetailTexts): DetailSection {
  const r = objectOf(e.termination);
  return {
    title: x.t("dialogTerminationTitle"),
    rows: rows(
      [
        ["reasonLabel", terminationReasonLabel(r.reason, x.t)],
        ["effectiveDateLabel", x.date(r.effective_date)],
        ["initiatedDateLabel", x.date(r.initiated_date)],
        ["notesLabel", text(r.notes)],
      ],
      x.t,
    ),
  };
}
