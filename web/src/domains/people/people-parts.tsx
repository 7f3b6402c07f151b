// Pieces the profile drawer and the detail dialogs draw alike: the avatar,
// the activity dot, a labelled value, a section, a card that opens another
// person, an award medal, and the lookups that turn ids into names.
import { Award as AwardIcon, ChevronRight } from "lucide-react";
import { useMemo, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel, type SystemLabelGroup } from "../../api/records/system-labels";
import type { Award, Department, EmployeeProfile, Role, Team } from "../../api/records/people";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useRoles } from "../../api/resources/people/roles";
import { listOf } from "../../api/resources/rest-resource";
import { cn } from "../../lib/cn";
import { card } from "../../ui/design/recipes";
import { Tooltip } from "../../ui/blocks/tooltip";
import { BadgeDot } from "../../ui/status/badge-dot";
import { activityBadgeOf } from "../../ui/status/status-styles";
import { leadingInitials } from "../../ui/selects/initials";
import { awardRarity, awardTitle, awardType, humanizeCode, nameById, NO_VALUE, type Rarity } from "./people-rules";

// A translated enum value, else the value humanised.
export function systemLabel(value: string | null | undefined, group: SystemLabelGroup): string {
  if (!value) return "";
  const label = translateSystemLabel(value, group);
  return label && label !== value ? label : humanizeCode(value);
}

export function Avatar({ name, url, size = "md" }: { name: string; url?: string; size?: "md" | "lg" }) {
  const box = size === "lg" ? "h-16 w-16 text-lg" : "h-9 w-9 text-xs";
  if (url) return <img src={url} alt="" className={cn(box, "shrink-0 rounded-full object-cover")} />;
  return (
    <span aria-hidden="true" className={cn(box, "flex shrink-0 items-center justify-center rounded-full bg-primary font-semibold text-primary-foreground")}>
      {leadingInitials(name)}
    </span>
  );
}

export function ActivityDot({ activity }: { activity: string | undefined }) {
  const { t } = useTranslation("common");
  const badge = activityBadgeOf(activity);
  return (
    <span className="inline-flex items-center gap-1 text-xs text-muted-foreground">
      <BadgeDot color={badge.color} size="sm" pulse={badge.pulse} />
      {t(badge.labelKey)}
    </span>
  );
}

export function InfoRow({ label, children, wide }: { label: string; children: ReactNode; wide?: boolean }) {
  const empty = children === "" || children === null || children === undefined;
  return (
    <div className={cn("flex min-w-0 flex-col gap-0.5", wide && "col-span-2")}>
      <dt className="text-xs text-muted-foreground">{label}</dt>
      <dd className="min-w-0 text-sm break-words">{empty ? NO_VALUE : children}</dd>
    </div>
  );
}

export function Section({ title, children, action }: { title: string; children: ReactNode; action?: ReactNode }) {
  return (
    <section className="flex flex-col gap-2">
      <header className="flex items-center justify-between gap-2">
        <h3 className="text-sm font-semibold">{title}</h3>
        {action}
      </header>
      {children}
    </section>
  );
}

// A section of texts shown as chips, left out when there are none.
export function TextsSection({ title, texts }: { title: string; texts: readonly string[] | undefined }) {
  if (!texts?.length) return null;
  return (
    <Section title={title}>
      <ul className="flex flex-wrap gap-1.5" aria-label={title}>
        {texts.map((text) => (
          <li key={text} className="rounded-md border border-border bg-muted px-2 py-0.5 text-xs">
            {text}
          </li>
        ))}
      </ul>
    </Section>
  );
}

export function InfoGrid({ children }: { children: ReactNode }) {
  return <dl className="grid grid-cols-2 gap-x-4 gap-y-2">{children}</dl>;
}

export type OpenRecord = (target: { id: string; name: string }) => void;

// A person or a department that opens in place of the dialog showing it.
export function RecordCard({ label, name, onOpen }: { label: string; name: string; onOpen?: () => void }) {
  const body = (
    <>
      <Avatar name={name} />
      <span className="min-w-0 flex-1 text-left">
        <span className="block text-xs text-muted-foreground">{label}</span>
        <span className="block truncate text-sm font-medium">{name}</span>
      </span>
      {onOpen ? <ChevronRight aria-hidden="true" className="h-4 w-4 text-muted-foreground" /> : null}
    </>
  );
  if (!onOpen) return <div className={cn(card, "flex items-center gap-3 p-3")}>{body}</div>;
  return (
    <button type="button" className={cn(card, "flex items-center gap-3 p-3 hover:bg-muted")} aria-label={`${label}: ${name}`} onClick={onOpen}>
      {body}
    </button>
  );
}

const RARITY_TOKENS: Readonly<Record<Rarity, string>> = {
  common: "var(--color-tier-common)",
  rare: "var(--color-tier-rare)",
  epic: "var(--color-tier-epic)",
  legendary: "var(--color-tier-legend)",
};

const RARITY_KEYS: Readonly<Record<Rarity, string>> = {
  common: "rarityCommon",
  rare: "rarityRare",
  epic: "rarityEpic",
  legendary: "rarityLegendary",
};

export function rarityColour(award: Award): string {
  return RARITY_TOKENS[awardRarity(award)];
}

export function RarityLabel({ award }: { award: Award }) {
  const { t } = useTranslation("awards");
  const rarity = awardRarity(award);
  return (
    <span className="text-[11px] font-semibold uppercase" style={{ color: RARITY_TOKENS[rarity] }}>
      {t(RARITY_KEYS[rarity])}
    </span>
  );
}

export function awardTypeLabel(type: string, t: (key: string) => string): string {
  const key = `type_${type}`;
  const text = t(key);
  return text && text !== key ? text : humanizeCode(type);
}

// A medal whose hover names the award.
export function AwardMedal({ award }: { award: Award }) {
  const { t } = useTranslation("awards");
  const title = awardTitle(award) || t("awardFallback");
  const points = Number(award.reward_points ?? 0);
  const hint = (
    <span className="flex max-w-[240px] flex-col gap-0.5 text-left">
      <span className="font-semibold">{title}</span>
      <span className="text-muted-foreground">{awardTypeLabel(awardType(award), t)}</span>
      {award.description ? <span>{award.description}</span> : null}
      {points > 0 ? <span>{t("pointsShort", { points })}</span> : null}
    </span>
  );
  return (
    <Tooltip content={hint} variant="rich">
      <span
        role="img"
        aria-label={title}
        tabIndex={0}
        className="flex h-9 w-9 items-center justify-center rounded-full border-2"
        style={{ borderColor: rarityColour(award), color: rarityColour(award) }}
      >
        <AwardIcon aria-hidden="true" className="h-4 w-4" />
      </span>
    </Tooltip>
  );
}

export type PeopleLookups = {
  employees: EmployeeProfile[];
  teams: Team[];
  departments: Department[];
  roles: Role[];
  employeeName: (id: unknown) => string;
  teamName: (id: unknown) => string;
  departmentName: (id: unknown) => string;
  roleName: (id: unknown) => string;
};

const lookUp = (map: Map<string, string>) => (id: unknown) =>
  typeof id === "string" || typeof id === "number" ? (map.get(String(id)) ?? "") : "";

// Every employee, team, department and role, for turning ids into names.
export function usePeopleLookups(): PeopleLookups {
  const employees = useEmployees();
  const teams = useTeams();
  const departments = useDepartments();
  const roles = useRoles();
  return useMemo(() => {
    const e = listOf<EmployeeProfile>(employees.data);
    const t = listOf<Team>(teams.data);
    const d = listOf<Department>(departments.data);
    const r = listOf<Role>(roles.data);
    return {
      employees: e,
      teams: t,
      departments: d,
      roles: r,
      employeeName: lookUp(nameById(e)),
      teamName: lookUp(nameById(t)),
      departmentName: lookUp(nameById(d)),
      roleName: lookUp(nameById(r)),
    };
  }, [employees.data, teams.data, departments.data, roles.data]);
}
