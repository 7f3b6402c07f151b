// The hover cards of a client row: tier and SLA, money, projects,
// incidents, changes and the account manager.
import { useTranslation } from "react-i18next";

import type { Employee } from "../../../api/records/people";
import type { ClientActivityCounts } from "../../../domains/clients/summary/activity-counts";
import type { ClientTierConfig } from "../../../domains/clients/summary/client-configs";
import { initialsOf, marginText, tierFacts, type Duration, type IncidentFacts } from "../../../domains/clients/summary/client-row-facts";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { formatHours, formatMinutes } from "../../../lib/format-duration";
import { formatMoney } from "../../../lib/money-format";
import { HoverCardRow } from "../../../ui/blocks/hover-card";
import type { ClientLookups } from "../use-clients-page-data";

const AMBER = "#D97706";
const GREEN = "#16A34A";
const RED = "#DC2626";
const BLUE = "#2563EB";

const useK = () => {
  const { t } = useTranslation("clients");
  return (key: string, options?: Record<string, unknown>) => t(`clientList.${key}`, options);
};

const Heading = ({ children }: { children: string }) => <p className="mb-1.5 text-sm font-semibold">{children}</p>;
const Rule = () => <hr className="my-1.5 border-border" />;

const durationText = (d: Duration) => (d === null ? "—" : "minutes" in d ? formatMinutes(d.minutes) : formatHours(d.hours));

export function TierCard({ tier }: { tier: ClientTierConfig | undefined }) {
  const k = useK();
  if (!tier) {
    return (
      <>
        <Heading>{k("noTier")}</Heading>
        <p className="text-muted-foreground">{k("noTieredSupport")}</p>
      </>
    );
  }
  const facts = tierFacts(tier);
  return (
    <>
      <Heading>{tier.name}</Heading>
      <HoverCardRow label={k("tabSupport")} value={facts.support24x7 ? "24/7" : `${facts.supportStart} – ${facts.supportEnd}`} />
      <HoverCardRow label={k("currencyLabel")} value={tier.contract_currency} />
      <HoverCardRow label={k("leadTimeLabel")} value={k("daysCount", { count: tier.change_lead_time_days })} />
      {tier.requires_change_approval ? <HoverCardRow label={k("approvalLabel")} value={k("approvalRequired")} color={AMBER} /> : null}
      {facts.priorities ? (
        <>
          <Rule />
          <p className="mb-1 font-semibold">{k("slaPriorities")}</p>
          <table className="w-full">
            <thead className="text-muted-foreground">
              <tr>
                <th className="text-left font-normal">{k("priorityLabel")}</th>
                <th className="text-right font-normal">{k("respLabel")}</th>
                <th className="text-right font-normal">{k("resolLabel")}</th>
              </tr>
            </thead>
            <tbody>
              {facts.priorities.map((line) => (
                <tr key={line.key}>
                  <td>{line.key}</td>
                  <td className="text-right tabular-nums">{durationText(line.response)}</td>
                  <td className="text-right tabular-nums">{durationText(line.resolution)}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </>
      ) : null}
    </>
  );
}

export function RevenueCard({ client }: { client: ClientSummary }) {
  const k = useK();
  const money = (amount: number) => formatMoney(amount, client.revenue_currency);
  const profitColor = client.gross_profit >= 0 ? GREEN : RED;
  return (
    <>
      <Heading>{k("financialOverview")}</Heading>
      <HoverCardRow label={k("billingLabel")} value={money(client.total_revenue)} color={BLUE} />
      <HoverCardRow label={k("costsLabel")} value={money(client.internal_costs)} color={RED} />
      <Rule />
      <HoverCardRow label={k("profitLabel")} value={`${money(client.gross_profit)} · ${marginText(client)}`} color={profitColor} />
    </>
  );
}

export function ProjectsCard({ client }: { client: ClientSummary }) {
  const k = useK();
  return (
    <>
      <Heading>{k("projectsLabel2")}</Heading>
      <HoverCardRow label={k("inProductionLabel")} value={client.production_count} />
      <HoverCardRow label={k("proposalsLabel")} value={client.proposal_count} />
      <Rule />
      <HoverCardRow label={k("totalLabel")} value={client.total_project_count} />
    </>
  );
}

type MonthTable = { open: number; done: number; total: number; openColor: string; doneKey: string };

function MonthFigures({ open, done, total, openColor, doneKey, k }: MonthTable & { k: ReturnType<typeof useK> }) {
  return (
    <div className="grid grid-cols-3 gap-1 text-center">
      {[
        [k("openLabel"), open, open > 0 ? openColor : undefined],
        [k(doneKey), done, GREEN],
        [k("totalLabel"), total, undefined],
      ].map(([label, value, color]) => (
        <div key={String(label)}>
          <p className="text-muted-foreground">{label}</p>
          <p className="font-semibold tabular-nums" style={color ? { color: String(color) } : undefined}>
            {value}
          </p>
        </div>
      ))}
    </div>
  );
}

export function IncidentsCard({ counts, included, facts }: { counts: ClientActivityCounts; included: number; facts: IncidentFacts }) {
  const k = useK();
  return (
    <>
      <Heading>{k("incidentsLabel")}</Heading>
      <p className="mb-1 text-muted-foreground">{k("thisMonthLabel")}</p>
      <MonthFigures open={counts.incMonthOpen} done={counts.incMonthResolved} total={counts.incMonthTotal} openColor={AMBER} doneKey="resolvedLabel" k={k} />
      {included > 0 ? (
        <>
          <HoverCardRow label={k("includedLabel")} value={`${included}${k("perMoShort")}`} />
          <HoverCardRow label={k("remainingLabel")} value={facts.remaining ?? 0} color={facts.remaining === 0 ? RED : GREEN} />
        </>
      ) : null}
      {facts.overLimit ? <p style={{ color: RED }}>{k("overMonthlyLimit")}</p> : null}
      <Rule />
      <HoverCardRow label={k("allOpenLabel")} value={counts.incOpen} color={counts.incOpen > 0 ? AMBER : undefined} />
      <HoverCardRow label={k("allTotalLabel")} value={counts.incidents} />
    </>
  );
}

export function ChangesCard({ counts, tier }: { counts: ClientActivityCounts; tier: ClientTierConfig | undefined }) {
  const k = useK();
  return (
    <>
      <Heading>{k("changesLabel")}</Heading>
      <p className="mb-1 text-muted-foreground">{k("thisMonthLabel")}</p>
      <MonthFigures open={counts.chMonthOpen} done={counts.chMonthCompleted} total={counts.chMonthTotal} openColor={BLUE} doneKey="completedLabel" k={k} />
      {tier?.requires_change_approval ? <p style={{ color: AMBER }}>{k("approvalRequiredForChanges")}</p> : null}
      {tier ? <HoverCardRow label={k("leadTimeColon")} value={k("daysCount", { count: tier.change_lead_time_days })} /> : null}
      <Rule />
      <HoverCardRow label={k("allOpenLabel")} value={counts.chOpen} />
      <HoverCardRow label={k("allTotalLabel")} value={counts.changes} />
    </>
  );
}

export function ManagerCard({ name, employee, lookups, clientCount }: { name: string; employee: Employee | undefined; lookups: ClientLookups; clientCount: number }) {
  const k = useK();
  const known = (label: string, value: string | undefined) => (value ? <HoverCardRow label={label} value={value} /> : null);
  const job = employee?.job_title || (employee as { position?: string } | undefined)?.position;
  const id = (value: unknown) => (typeof value === "string" ? value : "");
  return (
    <>
      <div className="mb-2 flex items-center gap-2">
        <span className="flex h-9 w-9 items-center justify-center rounded-full bg-primary/15 text-sm font-semibold text-primary">{initialsOf(name)}</span>
        <div className="min-w-0">
          <p className="truncate text-sm font-semibold">{name}</p>
          {job ? <p className="truncate text-muted-foreground">{job}</p> : null}
        </div>
      </div>
      {known(k("tooltipEmail"), employee?.email)}
      {known(k("tooltipDept"), lookups.departmentNames.get(id(employee?.department_id)))}
      {known(k("tooltipTeam"), lookups.teamNames.get(id(employee?.team_id)))}
      {known(k("tooltipRole"), lookups.roleNames.get(id(employee?.role_id)))}
      <HoverCardRow label={k("tooltipClients")} value={clientCount} />
    </>
  );
}

