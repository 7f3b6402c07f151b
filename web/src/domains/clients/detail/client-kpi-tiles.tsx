// The four figures over a client's detail view: lifetime value, active
// projects, what it owes on open invoices, and its service tier.
import { Award, FolderOpen, Receipt, TrendingUp, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { formatCurrencyTotals } from "../../../lib/money-format";
import { card } from "../../../ui/design/recipes";
import { StatusBadge } from "../../projects/status-badge";
import { openInvoiceSums, ownCurrencyFirst } from "./client-money";
import { tierDisplayOf } from "./client-options";
import type { ClientDetailData } from "./use-client-detail-data";

export type ClientKpiTileProps = { tone: string; icon: LucideIcon; label: string; value: ReactNode; sub?: ReactNode; subTone?: string };

export function ClientKpiTile({ tone, icon: Icon, label, value, sub, subTone }: ClientKpiTileProps) {
  return (
    <div className={`${card} relative flex min-w-0 flex-col gap-1 overflow-hidden px-4 pt-3 pb-3.5`}>
      <p className="flex items-center gap-1.5 text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">
        <Icon aria-hidden="true" className="h-3.5 w-3.5 shrink-0" style={{ color: `var(--color-${tone})` }} />
        <span className="truncate">{label}</span>
      </p>
      <div className="text-xl leading-tight font-bold break-words text-foreground tabular-nums">{value}</div>
      {sub ? (
        <p className="truncate text-xs text-muted-foreground" style={subTone ? { color: `var(--color-${subTone})` } : undefined}>
          {sub}
        </p>
      ) : null}
      <span aria-hidden="true" className="absolute inset-x-0 bottom-0 h-0.5" style={{ background: `var(--color-${tone})` }} />
    </div>
  );
}

export function ClientKpiTiles({ data }: { data: ClientDetailData }) {
  const { t } = useTranslation("clients");
  const { financials } = data;
  const all = data.projects.length;
  const proposals = data.proposalProjects.length;
  const open = openInvoiceSums(data.invoices, financials.currency);
  const tier = tierDisplayOf(data.client.tier_id, data.tiers, t("tierNone"));
  return (
    // Four in a row wherever the frame is wide enough, page or dialog.
    <div className="@container">
      <div className="grid grid-cols-2 gap-3 @min-[760px]:grid-cols-4">
        <ClientKpiTile
          tone="sage"
          icon={TrendingUp}
          label={t("kpiLifetimeValue")}
          value={formatCurrencyTotals(ownCurrencyFirst(financials.budgetByCurrency, financials.currency))}
          sub={t("kpiLifetimeValueSub", { collectedPct: financials.collectedPct, count: all })}
        />
        <ClientKpiTile
          tone="amber"
          icon={FolderOpen}
          label={t("kpiActiveProjects")}
          value={
            <>
              {data.productionProjects.length} <span className="text-sm font-medium text-muted-foreground">/ {all}</span>
            </>
          }
          sub={proposals > 0 ? t("kpiActiveProjectsSub", { count: proposals }) : t("kpiNoProposals")}
        />
        <ClientKpiTile
          tone="plum"
          icon={Receipt}
          label={t("kpiOpenInvoice")}
          value={formatCurrencyTotals(ownCurrencyFirst(open.totals, financials.currency))}
          sub={open.overdueCount > 0 ? t("kpiOpenInvoiceSub", { count: open.overdueCount, ref: open.overdueRef }) : t("kpiNoOpenInvoices")}
          subTone={open.overdueCount > 0 ? "terracotta" : undefined}
        />
        <ClientKpiTile
          tone="terracotta"
          icon={Award}
          label={t("kpiSlaTier")}
          value={<StatusBadge status={tier.name} color={tier.color} size="md" />}
          sub={t("kpiSlaTierSub", { incidents: data.incidents.length, changes: data.changeRequests.length })}
        />
      </div>
    </div>
  );
}
