// `PermissionsMatrixDialog`: a read-only view of one permission map over the
// whole catalogue: summary counts, a search and a "granted only" toggle, then
// per category the items with their level per scope. The people pages show a
// colleague's rights with it; the header shows the user's own. Render thread
// only; no data of its own.
import {
  Award,
  Briefcase,
  Building2,
  CalendarClock,
  ClipboardCheck,
  Bot,
  CreditCard,
  Crown,
  FolderKanban,
  Handshake,
  LifeBuoy,
  Megaphone,
  Receipt,
  Settings,
  ShieldOff,
  Tags,
  Target,
  TrendingUp,
  Users,
  Wallet,
  type LucideIcon,
} from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { Modal } from "../../../ui/dialogs/modal";
import { IconSearchField } from "../../../ui/frame/icon-search-field";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { cn } from "../../../lib/cn";
import type { PermissionAction, PermissionCategory, PermissionLevel } from "../permissions/catalog";
import {
  bestLevel,
  columnLevels,
  matrixColumns,
  matrixSummary,
  shownCategories,
  type MatrixColumn,
  type MatrixInput,
} from "./permission-matrix";

export type MatrixBadge = { label: string; color?: string };

export type PermissionsMatrixDialogProps = {
  open: boolean;
  onClose: () => void;
  title: string;
  subtitle?: string;
  badges?: readonly MatrixBadge[];
  permissions: MatrixInput["permissions"];
  ceoOverride: boolean;
  singleDepartment: boolean;
};

const CATEGORY_ICONS: Readonly<Record<string, LucideIcon>> = {
  roles: Crown,
  dept_teams: Building2,
  employees: Users,
  projects: FolderKanban,
  shifts: CalendarClock,
  goals: Target,
  clients: Handshake,
  billing: CreditCard,
  payroll: Wallet,
  expenses: Receipt,
  profit: TrendingUp,
  support: LifeBuoy,
  workspace_settings: Settings,
  approvals: ClipboardCheck,
  awards: Award,
  classification_rules: Tags,
  workforce_notices: Megaphone,
  portal_notices: Briefcase,
  ai_employees: Bot,
};

const LEVEL_STYLE: Readonly<Record<PermissionLevel, string>> = {
  edit: "bg-sage/15 text-sage border-sage/30",
  view: "bg-dusty/15 text-dusty border-dusty/30",
  none: "bg-muted text-muted-foreground border-border",
};

const LEVEL_DOT: Readonly<Record<PermissionLevel, string>> = { edit: "bg-sage", view: "bg-dusty", none: "bg-muted-foreground/40" };

export function PermissionsMatrixDialog(props: PermissionsMatrixDialogProps) {
  if (!props.open) return null;
  return <OpenMatrix {...props} />;
}

function OpenMatrix({ onClose, title, subtitle, badges = [], permissions, ceoOverride, singleDepartment }: PermissionsMatrixDialogProps) {
  const { t } = useTranslation("roles");
  const [search, setSearch] = useState("");
  const [grantedOnly, setGrantedOnly] = useState(true);
  const input: MatrixInput = { permissions, ceoOverride, singleDepartment };
  const categoryLabel = (c: PermissionCategory) => (c.labelKey ? t(c.labelKey, { defaultValue: c.label }) : c.label);
  const actionLabel = (a: PermissionAction) => (a.labelKey ? t(a.labelKey, { defaultValue: a.label }) : a.label);
  const summary = matrixSummary(input);
  const categories = shownCategories(input, { grantedOnly, search, categoryLabel, actionLabel });
  const columns = matrixColumns(singleDepartment);

  const header = (
    <div className="min-w-0">
      <h2 className="truncate text-lg font-semibold text-foreground">{title}</h2>
      {subtitle ? <p className="truncate text-sm text-muted-foreground">{subtitle}</p> : null}
      {badges.length > 0 ? (
        <div className="mt-2 flex flex-wrap gap-1.5">
          {badges.map((b) => (
            <span
              key={b.label}
              className="inline-flex items-center rounded-md border px-2 py-0.5 text-xs font-semibold"
              style={b.color ? { color: b.color, borderColor: `${b.color}66`, backgroundColor: `${b.color}1f` } : undefined}
            >
              {b.label}
            </span>
          ))}
        </div>
      ) : null}
    </div>
  );

  return (
    <Modal open onClose={onClose} title={title} header={header} size="xl" footer={<Legend />}>
      <div className="flex flex-col gap-4">
        <dl className="grid grid-cols-3 gap-2">
          <SummaryCell level="edit" label={t("accessEdit")} count={summary.edit} />
          <SummaryCell level="view" label={t("accessView")} count={summary.view} />
          <SummaryCell level="none" label={t("accessNone")} count={summary.none} />
        </dl>
        {ceoOverride ? (
          <p role="note" className="rounded-md border border-amber/40 bg-amber/10 px-3 py-2 text-sm text-foreground">
            {t("permissionsCeoOverride")}
          </p>
        ) : null}
        <div className="flex items-center gap-3">
          <IconSearchField label={t("searchPermissions")} value={search} onChange={setSearch} className="flex-1" />
          <span className="flex shrink-0 items-center gap-2 text-sm text-foreground">
            <ToggleSwitch checked={grantedOnly} onToggle={() => setGrantedOnly((v) => !v)} label={t("grantedOnly")} />
            <span aria-hidden="true">{t("grantedOnly")}</span>
          </span>
        </div>
        {categories.length === 0 ? (
          <div className="flex flex-col items-center gap-1 py-10 text-center">
            <ShieldOff aria-hidden="true" className="mb-1 h-8 w-8 text-muted-foreground" />
            <p className="text-sm font-semibold text-foreground">{t("permissionsEmpty")}</p>
            <p className="text-sm text-muted-foreground">{t("permissionsEmptyDesc")}</p>
          </div>
        ) : (
          categories.map(({ category, actions, granted }) => (
            <CategorySection
              key={category.category}
              label={categoryLabel(category)}
              icon={CATEGORY_ICONS[category.category] ?? Settings}
              granted={granted}
              actions={actions}
              actionLabel={actionLabel}
              columns={columns}
              input={input}
            />
          ))
        )}
      </div>
    </Modal>
  );
}

function SummaryCell({ level, label, count }: { level: PermissionLevel; label: string; count: number }) {
  return (
    <div className={cn("rounded-md border px-3 py-2", LEVEL_STYLE[level])}>
      <dt className="text-xs font-medium">{label}</dt>
      <dd className="text-xl font-semibold tabular-nums">{count}</dd>
    </div>
  );
}

type CategorySectionProps = {
  label: string;
  icon: LucideIcon;
  granted: number;
  actions: readonly PermissionAction[];
  actionLabel: (a: PermissionAction) => string;
  columns: readonly MatrixColumn[];
  input: MatrixInput;
};

function CategorySection({ label, icon: Icon, granted, actions, actionLabel, columns, input }: CategorySectionProps) {
  const { t } = useTranslation("roles");
  const rows = actions.map((action) => {
    const levels = columnLevels(action, input);
    const split = levels.length > 0 && levels.some((l) => l !== levels[0]);
    return { action, levels, split };
  });
  const anySplit = rows.some((r) => r.split);
  return (
    <section aria-label={label} className="rounded-md border border-border">
      <div className="flex items-center gap-2 border-b border-border bg-muted/40 px-3 py-2">
        <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        <h3 className="flex-1 text-sm font-semibold text-foreground">{label}</h3>
        <span className="rounded bg-muted px-1.5 text-xs font-medium text-muted-foreground tabular-nums">{granted}</span>
        {anySplit ? (
          <span aria-hidden="true" className="flex gap-1">
            {columns.map((c) => (
              <span key={c.key} className="w-[76px] text-center text-[10px] font-semibold tracking-wide text-muted-foreground">
                {t(c.labelKey)}
              </span>
            ))}
          </span>
        ) : null}
      </div>
      <ul className="divide-y divide-border">
        {rows.map(({ action, levels, split }) => {
          const description = action.descriptionKey ? t(action.descriptionKey, { defaultValue: "" }) : action.description ?? "";
          return (
            <li key={action.key} data-permission={action.key} className="flex items-center gap-3 px-3 py-2">
              <div className="min-w-0 flex-1">
                <p className="text-sm text-foreground">{actionLabel(action)}</p>
                {description ? <p className="text-xs text-muted-foreground">{description}</p> : null}
              </div>
              {split ? (
                <span className="flex gap-1">
                  {levels.map((level, i) => (
                    <span key={columns[i]!.key} className="flex w-[76px] justify-center">
                      <LevelBadge level={level} small scopeLabel={t(columns[i]!.labelKey)} />
                    </span>
                  ))}
                </span>
              ) : (
                <LevelBadge level={levels[0] ?? bestLevel(action, input)} />
              )}
            </li>
          );
        })}
      </ul>
    </section>
  );
}

function LevelBadge({ level, small = false, scopeLabel }: { level: PermissionLevel; small?: boolean; scopeLabel?: string }) {
  const { t } = useTranslation("roles");
  const text = level === "edit" ? t("scopeEditBadge") : level === "view" ? t("scopeViewBadge") : "—";
  return (
    <span
      data-level={level}
      title={scopeLabel}
      aria-label={scopeLabel ? `${scopeLabel}: ${level === "none" ? t("accessNone") : text}` : undefined}
      className={cn(
        "inline-flex items-center justify-center rounded border font-semibold",
        small ? "min-w-[44px] px-1.5 py-px text-[10px]" : "min-w-[56px] px-2 py-0.5 text-xs",
        LEVEL_STYLE[level],
      )}
    >
      {text}
    </span>
  );
}

function Legend() {
  const { t } = useTranslation("roles");
  const items: Array<[PermissionLevel, string]> = [
    ["edit", t("legendEdit")],
    ["view", t("legendView")],
    ["none", t("legendNone")],
  ];
  return (
    <div className="mr-auto flex items-center gap-4 text-xs text-muted-foreground">
      {items.map(([level, text]) => (
        <span key={level} className="flex items-center gap-1.5">
          <span aria-hidden="true" className={cn("h-2 w-2 rounded-full", LEVEL_DOT[level])} />
          {text}
        </span>
      ))}
    </div>
  );
}
