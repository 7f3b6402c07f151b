// The client's projects, production and proposals apart: each card with its
// status, billing, costs, profit and margin, opening the project's dialog.
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { translateSystemLabel } from "../../../api/records/system-labels";
import type { Project } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { isProposal } from "../../projects/proposal-pipeline";
import { card } from "../../../ui/design/recipes";
import { ProjectDetailModal } from "../../projects/detail/project-detail-modal";
import { useToggleOrder } from "../../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../../ui/widgets/view-toggle";
import { marginPct, projectMoney } from "./client-view";

const SEGMENT_ID = "client.projects.segment";
const SEGMENTS = ["production", "proposals"] as const;

const statusName = (p: Project) => p.status_details?.name ?? p.status_name ?? "";

export function ClientProjectsTab({ clientId, projects, onLeave }: { clientId: string; projects: readonly Project[]; onLeave: () => void }) {
  const { t } = useTranslation("clients");
  const navigate = useNavigate();
  const toggle = useToggleOrder(SEGMENT_ID, SEGMENTS);
  const [segment, setSegment] = useState<string>(toggle.first ?? "production");
  const [opened, setOpened] = useState<Project | null>(null);
  const proposals = projects.filter(isProposal);
  const production = projects.filter((p) => !isProposal(p));
  const shown = segment === "proposals" ? proposals : production;
  const goToProjects = () => {
    onLeave();
    void navigate(`/projects?client=${encodeURIComponent(clientId)}`);
  };

  return (
    <div className="flex flex-col gap-3">
      <div className="flex items-center justify-between gap-2">
        <ViewToggle
          groupId={SEGMENT_ID}
          value={segment}
          onChange={setSegment}
          order={toggle.order}
          onOrderChange={toggle.setOrder}
          coachmark={false}
          options={[
            { id: "production", label: t("productionTab"), badge: production.length },
            { id: "proposals", label: t("proposalsTab"), badge: proposals.length },
          ]}
        />
        <button type="button" className="text-sm font-medium text-primary hover:underline" onClick={goToProjects}>
          {t("viewInProjects")}
        </button>
      </div>
      {shown.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-10 text-sm text-muted-foreground">
          <p>{t("noProjectsYet")}</p>
          <button type="button" className="font-medium text-primary hover:underline" onClick={goToProjects}>
            {t("viewInProjects")}
          </button>
        </div>
      ) : (
        <ul className="grid gap-3 md:grid-cols-2">
          {shown.map((p) => (
            <ProjectCard key={String(p._id ?? p.id)} project={p} onOpen={() => setOpened(p)} />
          ))}
        </ul>
      )}
      {opened ? <ProjectDetailModal open project={opened} onClose={() => setOpened(null)} /> : null}
    </div>
  );
}

function ProjectCard({ project, onOpen }: { project: Project; onOpen: () => void }) {
  const { t } = useTranslation("clients");
  const money = projectMoney(project);
  const proposal = isProposal(project);
  const status = statusName(project);
  const profit = money.billing - money.costs;
  return (
    <li>
      <button type="button" className={cn(card, "flex w-full flex-col gap-2 p-4 text-left hover:bg-muted/40")} onClick={onOpen}>
        <span className="flex items-center justify-between gap-2">
          <span className="truncate font-medium text-foreground">{project.name}</span>
          <span
            className={cn(
              "shrink-0 rounded-md px-2 py-0.5 text-xs font-medium",
              proposal ? "bg-violet-500/15 text-violet-600" : /complet/i.test(status) ? "bg-emerald-500/15 text-emerald-600" : "bg-muted text-muted-foreground",
            )}
          >
            {translateSystemLabel(status, "status")}
          </span>
        </span>
        <span className="grid grid-cols-3 gap-2 text-xs">
          <Money label={proposal ? t("proposedLabel") : t("billingLabel")} value={formatMoney(money.billing, money.currency)} />
          <Money label={t("costsLabel")} value={formatMoney(money.costs, money.currency)} />
          <Money
            label={t("profitLabel")}
            value={`${formatMoney(profit, money.currency)} (${Math.round(marginPct(money.billing, money.costs))}%)`}
          />
        </span>
      </button>
    </li>
  );
}

function Money({ label, value }: { label: string; value: string }) {
  return (
    <span className="flex flex-col">
      <span className="text-muted-foreground">{label}</span>
      <span className="font-medium text-foreground tabular-nums">{value}</span>
    </span>
  );
}
