// The one action a proposal offers where it is listed: advance it to its
// next status, or, once the client has approved it, move it into production.
// Client decisions pass through the confirmation first.
import { ArrowRight, Rocket } from "lucide-react";
import type { MouseEvent } from "react";
import { useTranslation } from "react-i18next";

import { ApiError } from "../../../api/api-error";
import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { useUpdateProject } from "../../../api/resources/work/projects";
import { useProjectStatuses } from "../../../api/resources/work/work-statuses";
import { cn } from "../../../lib/cn";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { useClientDecisionGuard } from "../client-decision-guard";
import { productionStatusOf, proposalStatusName, proposalTargets } from "../../../domains/projects/proposal-pipeline";
import { toast } from "../../../ui/toast/toast-store";

const messageOf = (error: unknown) => (error instanceof ApiError && error.message ? error.message : "");

export function ProposalActions({ project, variant = "list" }: { project: Project; variant?: "list" | "board" }) {
  const { t } = useTranslation("projects");
  const checks = usePermissions();
  const statuses = useProjectStatuses();
  const update = useUpdateProject();
  const { guard, confirmDialog } = useClientDecisionGuard();

  const current = proposalStatusName(project);
  const allowed = checks.hasEditAny("projects.details") || checks.hasEditAny("projects.manage");
  if (!current || !allowed) return null;

  const id = entityId(project);
  const list = statuses.data ?? [];
  const target = proposalTargets(current)[0];
  const stop = (event: MouseEvent) => event.stopPropagation();

  const toProduction = () => {
    const status = productionStatusOf(list);
    if (!status) {
      console.error("[Projects] No production status found");
      toast.error(t("noProductionStatusFound", { defaultValue: "No production status found" }));
      return;
    }
    update.mutate(
      { id, data: { status_id: entityId(status) } },
      {
        onSuccess: () => toast.success(t("projectMovedToProduction", { defaultValue: "Project moved to production" })),
        onError: (error) => {
          console.error("[Projects] Move to production failed:", error);
          toast.error(messageOf(error) || t("failedToMoveToProduction", { defaultValue: "Failed to move to production" }));
        },
      },
    );
  };

  const advance = (name: string) => {
    const status = list.find((s) => s.name === name);
    if (!status) {
      console.error("[Projects] Transition target not found:", name);
      toast.error(t("statusNotFoundToast", { name, defaultValue: 'Status "{{name}}" not found' }));
      return;
    }
    guard(name, () =>
      update.mutate(
        { id, data: { status_id: entityId(status) } },
        {
          onError: (error) => {
            console.error("[Projects] Proposal transition failed:", error);
            toast.error(messageOf(error) || t("failedToUpdateProposalStatus", { defaultValue: "Failed to update proposal status" }));
          },
        },
      ),
    );
  };

  const button = cn(
    "inline-flex items-center gap-1 rounded-md border border-border px-2 py-0.5 text-[11px] font-medium text-foreground hover:bg-muted disabled:opacity-50",
    variant === "list" && "max-w-full min-w-0",
  );

  return (
    <span onClick={stop} onPointerDown={stop} className="inline-flex min-w-0">
      {current === "Client Approved" ? (
        <button
          type="button"
          className={button}
          title={t("moveToProduction", { defaultValue: "Move to Production" })}
          disabled={update.isPending}
          onClick={toProduction}
        >
          <Rocket aria-hidden="true" className="h-3 w-3 shrink-0" />
          {t("production", { defaultValue: "Production" })}
        </button>
      ) : target ? (
        <button
          type="button"
          className={button}
          title={t("advanceTo", { name: target, defaultValue: "Advance to {{name}}" })}
          disabled={update.isPending}
          onClick={() => advance(target)}
        >
          <ArrowRight aria-hidden="true" className="h-3 w-3 shrink-0" />
          <span className={variant === "list" ? "truncate" : undefined}>{target}</span>
        </button>
      ) : null}
      {confirmDialog}
    </span>
  );
}
