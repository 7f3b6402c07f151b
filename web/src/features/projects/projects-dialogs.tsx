// The projects page's own dialogs: a project's full description and the
// proposal flow guide.
import { ArrowRight } from "lucide-react";
import { Fragment } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../api/records/system-labels";
import { Modal } from "../../ui/dialogs/modal";
import { cn } from "../../lib/cn";
import { PROPOSAL_PIPELINE } from "../../domains/projects/proposal-pipeline";

export function DescriptionDialog({ shown, onClose }: { shown: { name: string; text: string } | null; onClose: () => void }) {
  const { t } = useTranslation("projects");
  const text = shown?.text ?? "";
  const body = text.startsWith("projectConstants.") ? t(text) : text;
  return (
    <Modal open={shown !== null} onClose={onClose} title={shown?.name} size="md">
      <p className="text-sm whitespace-pre-wrap text-foreground">{body}</p>
    </Modal>
  );
}

const stageDot = (index: number) => (index === 0 ? "bg-dusty" : index === PROPOSAL_PIPELINE.length - 1 ? "bg-sage" : "bg-amber");

export function ProposalFlowGuide({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { t } = useTranslation("projects");
  const heading = "mt-5 mb-2 text-sm font-semibold text-foreground";
  return (
    <Modal open={open} onClose={onClose} title={t("proposalFlowGuideTitle", { defaultValue: "Proposal Flow Guide" })} size="xl">
      <p className="text-sm text-muted-foreground">{t("proposalFlowIntro")}</p>
      <h3 className={heading}>{t("statusFlow", { defaultValue: "Status Flow" })}</h3>
      <div className="flex flex-wrap items-center gap-2">
        {PROPOSAL_PIPELINE.map((stage, index) => (
          <Fragment key={stage}>
            {index > 0 ? <ArrowRight aria-hidden="true" className="h-4 w-4 text-muted-foreground" /> : null}
            <span className="inline-flex items-center gap-1.5 rounded-full border border-border bg-card px-2.5 py-1 text-xs">
              <span aria-hidden="true" className={cn("h-2 w-2 rounded-full", stageDot(index))} />
              {translateSystemLabel(stage, "status")}
            </span>
          </Fragment>
        ))}
      </div>
      <h3 className={heading}>{t("branchingPaths", { defaultValue: "Branching Paths" })}</h3>
      <div className="grid gap-3 sm:grid-cols-2">
        <div className="rounded-md border border-l-4 border-border border-l-amber p-3 text-sm">
          <p className="font-medium">{t("revisionsRequested")}</p>
          <p className="mt-1 text-muted-foreground">{t("revisionsRequestedDesc")}</p>
        </div>
        <div className="rounded-md border border-l-4 border-border border-l-terracotta p-3 text-sm">
          <p className="font-medium">{t("clientRejected")}</p>
          <p className="mt-1 text-muted-foreground">{t("clientRejectedDesc")}</p>
        </div>
      </div>
      <h3 className={heading}>{t("howToUse", { defaultValue: "How to Use" })}</h3>
      <ol className="list-decimal space-y-1 pl-5 text-sm">
        <li>
          {t("inWord", { defaultValue: "In " })}
          <strong>{t("boardView")}</strong>
          {t("boardViewDesc")}
        </li>
        <li>
          {t("useThe")}
          <strong>{t("advanceButton")}</strong>
          {t("advanceButtonDesc")}
        </li>
        <li>
          {t("onceApproved")}
          <strong>{t("moveToProductionAction")}</strong>
          {t("moveToProductionDesc")}
        </li>
      </ol>
    </Modal>
  );
}
