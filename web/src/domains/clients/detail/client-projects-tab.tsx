// `ClientProjectsSegment`: the client's projects, production and proposals
// apart, as cards with their status, dates and money (billing or proposed
// amount, costs, profit and margin). A card opens the project's dialog;
// creating and managing projects happens on the projects page, which the
// segment links to filtered to this client.
import { CalendarDays, ExternalLink, Info } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import type { Project } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import { formatMoney, normalizeCurrency } from "../../../lib/money-format";
import { formatDate } from "../../projects/formatters";
import { StatusBadge } from "../../projects/status-badge";
import { buttonSecondary, card, focusRing } from "../../../ui/design/recipes";
import type { StatusPhase } from "../../../ui/selects/status-order";
import { useToggleOrder } from "../../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../../ui/widgets/view-toggle";
import { projectBudgetOf } from "./client-money";

export const CLIENT_PROJECTS_SEGMENT_GROUP = "client.projects.segment";
const SEGMENTS = ["production", "proposals"] as const;
type Segment = (typeof SEGMENTS)[number];

// The projects page filtered to the client, in the view of the segment.
export const projectsPageLink = (clientId: string, segment: string) =>
  `/projects?client=${encodeURIComponent(clientId)}&view=${segment === "proposals" ? "proposals" : "client"}`;

export type ClientProjectsSegmentProps = {
  clientId: string;
  clientZone: StatusPhase;
  productionProjects: readonly Project[];
  proposalProjects: readonly Project[];
  onOpenProject: (projectId: string) => void;
  // Called before the segment sends the user to the projects page.
  onLeave?: () => void;
};

const idOf = (p: Project) => String(p.id ?? p._id ?? "");

export function ClientProjectsSegment({ clientId, clientZone, productionProjects, proposalProjects, onOpenProject, onLeave }: ClientProjectsSegmentProps) {
  const { t } = useTranslation("clients");
  const navigate = useNavigate();
  const toggle = useToggleOrder(CLIENT_PROJECTS_SEGMENT_GROUP, SEGMENTS);
  const [segment, setSegment] = useState<Segment>(toggle.first === "proposals" ? "proposals" : "production");
  const shown = segment === "proposals" ? proposalProjects : productionProjects;
  const emptyArchived = clientZone === "archived" && productionProjects.length === 0 && proposalProjects.length === 0;
  const goToProjects = () => {
    onLeave?.();
    void navigate(projectsPageLink(clientId, segment));
  };

  return (
    <div className="flex flex-col gap-3">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <ViewToggle
          groupId={CLIENT_PROJECTS_SEGMENT_GROUP}
          size="md"
          ariaLabel={t("projectSegmentLabel")}
          value={segment}
          onChange={(id) => setSegment(id === "proposals" ? "proposals" : "production")}
          order={toggle.order}
          onOrderChange={toggle.setOrder}
          coachmark={false}
          options={[
            { id: "production", label: t("projectSegProduction"), badge: productionProjects.length },
            { id: "proposals", label: t("projectSegProposals"), badge: proposalProjects.length },
          ]}
        />
        {emptyArchived ? null : (
          <button type="button" className={buttonSecondary} onClick={goToProjects}>
            <ExternalLink aria-hidden="true" className="h-4 w-4" />
            {t("viewInProjectsBtn")}
          </button>
        )}
      </div>
      {shown.length === 0 ? (
        <div className="rounded-lg border border-dashed border-border px-4 py-10 text-center text-sm text-muted-foreground">{t("noProjectsInSegment")}</div>
      ) : (
        <ul className="flex flex-col gap-2">
          {shown.map((p) => (
            <li key={idOf(p)}>
              <ClientProjectCard project={p} isProposal={segment === "proposals"} onOpen={() => onOpenProject(idOf(p))} />
            </li>
          ))}
        </ul>
      )}
      {emptyArchived ? null : (
        <p className="flex flex-wrap items-center gap-1 text-xs text-muted-foreground">
          <Info aria-hidden="true" className="h-3.5 w-3.5" />
          {t("projectsFooterHelp")}{" "}
          <button type="button" className={cn(focusRing, "font-medium text-primary hover:underline")} onClick={goToProjects}>
            {t("projectsPageLinkLabel")}
          </button>
          .
        </p>
      )}
    </div>
  );
}

export type ClientProjectCardProps = { project: Project; onOpen: () => void; isProposal: boolean };

export function ClientProjectCard({ project, onOpen, isProposal }: ClientProjectCardProps) {
  const { t } = useTranslation("clients");
  const money = projectBudgetOf(project);
  const currency = normalizeCurrency(money.currency);
  const status = project.status_details?.name ?? "";
  const description = typeof (project as { description?: unknown }).description === "string" ? (project as { description: string }).description : "";
  return (
    <button
      type="button"
      onClick={onOpen}
      className={cn(card, focusRing, "flex w-full flex-wrap items-center gap-x-4 gap-y-2 px-4 py-3 text-left transition-colors hover:border-primary/50")}
    >
      <span className="flex min-w-0 flex-1 flex-col gap-1">
        <span className="flex min-w-0 items-center gap-2">
          <span className="truncate font-medium text-foreground">{project.name}</span>
          {status ? <StatusBadge status={status} color={project.status_details?.color} size="sm" /> : null}
        </span>
        {description ? <span className="truncate text-xs text-muted-foreground">{description}</span> : null}
        <span className="flex items-center gap-1 text-xs text-muted-foreground">
          <CalendarDays aria-hidden="true" className="h-3.5 w-3.5" />
          {formatDate(project.start_date, "MMM d, yyyy")} — {formatDate(project.end_date, "MMM d, yyyy")}
        </span>
      </span>
      <span className="flex shrink-0 items-start gap-5">
        <ProjectAmountFigure
          label={isProposal ? t("amountProposed") : t("amountBilling")}
          value={formatMoney(money.billing, currency)}
          tone={isProposal ? "amber" : "dusty"}
        />
        <ProjectAmountFigure label={t("amountCosts")} value={formatMoney(money.costs, currency)} tone="terracotta" />
        <ProjectAmountFigure label={`(${money.margin}%)`} value={formatMoney(money.profit, currency)} tone="sage" isMarginRow />
      </span>
    </button>
  );
}

export type ProjectAmountFigureProps = { label: string; value: string; tone: string; isMarginRow?: boolean };

export function ProjectAmountFigure({ label, value, tone, isMarginRow = false }: ProjectAmountFigureProps) {
  return (
    <span className="flex flex-col items-end">
      <span className="text-sm font-semibold tabular-nums" style={{ color: `var(--color-${tone})` }}>
        {value}
      </span>
      <span className={isMarginRow ? "text-xs text-muted-foreground tabular-nums" : "text-[10px] font-semibold tracking-wide text-muted-foreground uppercase"}>
        {label}
      </span>
    </span>
  );
}
