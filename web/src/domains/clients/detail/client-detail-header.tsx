// The head of the client detail dialog: the client's initial, name, status
// and tier chips (menus for editors), legal name, industry, website and
// since when it is a client; below, the key figures over its projects.
import { Globe } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { Project } from "../../../api/records/work";
import { formatCurrencyTotals, sumByCurrency } from "../../../lib/money-format";
import { openExternal } from "../../../native/open-external";
import { formatDate } from "../../projects/formatters";
import { isProposal } from "../../projects/proposal-pipeline";
import { chip } from "../../../ui/design/recipes";
import { ChipMenu, type ChipChoice } from "../../projects/detail/chip-menu";
import { BadgeDot } from "../../../ui/status/badge-dot";
import { projectMoney, websiteLabel, type ClientView, type NamedConfig } from "./client-view";

export const NO_TIER_COLOR = "#6B7280";

export type ClientDetailHeaderProps = {
  client: ClientView;
  statuses: readonly NamedConfig[];
  tiers: readonly NamedConfig[];
  projects: readonly Project[];
  editable: boolean;
  busy: boolean;
  onStatus: (statusId: string) => void;
  onTier: (tierId: string | null) => void;
};

const NO_TIER = "__none__";

export function ClientDetailHeader({ client, statuses, tiers, projects, editable, busy, onStatus, onTier }: ClientDetailHeaderProps) {
  const { t } = useTranslation("clients");
  const status = statuses.find((s) => s.id === client.status_id);
  const tier = tiers.find((s) => s.id === client.tier_id);
  const since = client.created_at ? formatDate(client.created_at, "MMM yyyy") : "--";
  const production = projects.filter((p) => !isProposal(p));
  const revenue = formatCurrencyTotals(sumByCurrency(production, (p) => projectMoney(p).billing, (p) => projectMoney(p).currency));
  const tierName = tier?.name || client.tier || t("tierNone");

  const statusChoices: ChipChoice[] = statuses.map((s) => ({ key: s.id ?? "", label: s.name ?? "", color: s.color ?? "#888" }));
  const tierChoices: ChipChoice[] = [
    { key: NO_TIER, label: t("tierNone"), color: NO_TIER_COLOR },
    ...tiers.map((s) => ({ key: s.id ?? "", label: s.name ?? "", color: s.color ?? "#42A5F5" })),
  ];
  const website = client.website.trim();

  return (
    <div className="flex flex-col gap-3">
      <div className="flex items-start gap-3">
        <span aria-hidden="true" className="flex h-12 w-12 shrink-0 items-center justify-center rounded-lg bg-primary/15 text-lg font-semibold text-primary">
          {(client.name.trim()[0] ?? "?").toUpperCase()}
        </span>
        <div className="min-w-0 flex-1">
          <div className="flex flex-wrap items-center gap-2">
            <h2 className="truncate text-lg font-semibold text-foreground">{client.name}</h2>
            <ChipMenu
              chip={
                <span className={chip.sm}>
                  <BadgeDot color={status?.color ?? "#888"} size="sm" />
                  {status?.name ?? (client.status || "--")}
                </span>
              }
              menuLabel={t("statusLabel")}
              choices={statusChoices}
              editable={editable}
              busy={busy}
              onChoose={onStatus}
            />
            <ChipMenu
              chip={
                <span className={chip.sm} style={{ color: tier ? tier.color : NO_TIER_COLOR }}>
                  <BadgeDot color={tier?.color ?? NO_TIER_COLOR} size="sm" />
                  {tierName}
                </span>
              }
              menuLabel={t("tierLabel")}
              choices={tierChoices}
              editable={editable}
              busy={busy}
              onChoose={(key) => onTier(key === NO_TIER ? null : key)}
            />
          </div>
          <p className="mt-0.5 flex flex-wrap items-center gap-x-3 text-sm text-muted-foreground">
            {client.legal_name ? <span>{client.legal_name}</span> : null}
            {client.industry ? <span>{client.industry}</span> : null}
            {website ? (
              <button
                type="button"
                className="inline-flex items-center gap-1 text-primary hover:underline"
                onClick={() => openExternal(/^https?:\/\//i.test(website) ? website : `https://${website}`)}
              >
                <Globe aria-hidden="true" className="h-3.5 w-3.5" />
                {websiteLabel(website)}
              </button>
            ) : null}
            <span>
              {t("sinceLabel")} {since}
            </span>
          </p>
        </div>
      </div>
      <dl className="grid grid-cols-2 gap-2 sm:grid-cols-4">
        <Figure label={t("labelRevenue")} value={revenue} />
        <Figure label={t("labelLifetimeValue")} value={revenue} />
        <Figure label={t("labelActiveProjects")} value={`${production.length} / ${projects.length}`} />
        <Figure label={t("labelSlaTier")} value={tierName} />
      </dl>
    </div>
  );
}

function Figure({ label, value }: { label: string; value: string }) {
  return (
    <div className="rounded-md border border-border bg-muted/30 px-3 py-2">
      <dt className="text-xs text-muted-foreground">{label}</dt>
      <dd className="truncate text-sm font-semibold text-foreground">{value}</dd>
    </div>
  );
}
