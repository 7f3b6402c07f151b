// `ApplyTemplateDialog`: adds a preset's milestones and tasks to a project
// that exists already, alongside whatever it holds. The user picks a preset
// (and, for a project without dates, the window it is laid out on), then
// reviews the dated rows before they are sent in one request.
import { Loader2 } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import type { ProjectPreset } from "../../../api/records/work";
import { useApplyProjectPreset, useProjectPresets } from "../../../api/resources/work/project-presets";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { placePresetOnWindow } from "../presets";
import { toast } from "../../../ui/toast/toast-store";
import {
  applyBody,
  mayContinue,
  openingWindow,
  reviewCounts,
  windowAfterChoosing,
  type ReviewRows,
  type TemplateProject,
  type TemplateWindow,
} from "./apply-template";
import { ApplyTemplatePick } from "./apply-template-pick";
import { ApplyTemplateReview } from "./apply-template-review";

export type ApplyTemplateDialogProps = {
  open: boolean;
  onClose: () => void;
  projectId: string;
  projectStartDate?: string;
  projectEndDate?: string;
  existingMilestones: number;
  existingTasks: number;
  canSetWindow: boolean;
};

export function ApplyTemplateDialog({ open, ...props }: ApplyTemplateDialogProps) {
  // Closing discards everything; each opening starts afresh.
  return open ? <ApplyTemplateSteps {...props} /> : null;
}

type ApplyReply = { milestones_created?: unknown; tasks_created?: unknown; structure_warning?: unknown };

const todayUtc = () => new Date().toISOString().slice(0, 10);

function ApplyTemplateSteps(props: Omit<ApplyTemplateDialogProps, "open">) {
  const { onClose, existingMilestones, existingTasks } = props;
  const { t } = useTranslation("projects");
  const project: TemplateProject = {
    projectId: props.projectId,
    projectStartDate: props.projectStartDate,
    projectEndDate: props.projectEndDate,
    canSetWindow: props.canSetWindow,
  };
  const presets = useProjectPresets();
  const apply = useApplyProjectPreset();
  const [step, setStep] = useState<"pick" | "review">("pick");
  const [category, setCategory] = useState("all");
  const [chosen, setChosen] = useState<ProjectPreset | null>(null);
  const [window, setWindow] = useState<TemplateWindow>(() => openingWindow(project, todayUtc()));
  const [rows, setRows] = useState<ReviewRows>({ milestones: [], tasksByMilestone: {} });
  const nextId = useRef(0);
  const newId = () => `apply-${++nextId.current}`;

  const choose = (preset: ProjectPreset) => {
    setChosen(preset);
    setWindow((current) => windowAfterChoosing(project, current, preset));
  };
  const toReview = () => {
    if (!chosen) return;
    setRows(placePresetOnWindow(chosen, window.start, window.end, newId));
    setStep("review");
  };
  const counts = reviewCounts(rows);
  const empty = counts.milestones === 0 && counts.tasks === 0;

  const send = () => {
    apply.mutate(applyBody(project, chosen, window, rows), {
      onSuccess: (reply) => {
        const answer = (reply ?? {}) as ApplyReply;
        if (typeof answer.structure_warning === "string" && answer.structure_warning !== "") toast.warning(answer.structure_warning);
        else toast.success(t("applyTemplateDone", { milestones: answer.milestones_created ?? 0, tasks: answer.tasks_created ?? 0 }));
        onClose();
      },
      onError: (error) => toast.error(error instanceof Error && error.message ? error.message : t("applyTemplateFailed")),
    });
  };

  const footer = (
    <>
      {step === "review" ? (
        <button type="button" className={buttonSecondary} onClick={() => setStep("pick")}>
          {t("common:back")}
        </button>
      ) : null}
      <button type="button" className={buttonSecondary} onClick={onClose}>
        {t("common:cancel")}
      </button>
      {step === "pick" ? (
        <button type="button" className={buttonPrimary} disabled={!mayContinue(project, window, chosen)} onClick={toReview}>
          {t(["common:continue", "applyTemplateContinue"])}
        </button>
      ) : (
        <button type="button" className={buttonPrimary} disabled={empty || apply.isPending} onClick={send}>
          {apply.isPending ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : null}
          {t("applyTemplateApply")}
        </button>
      )}
    </>
  );

  return (
    <Modal open onClose={onClose} size="lg" title={t("applyTemplateTitle")} footer={footer}>
      <div className="flex flex-col gap-4">
        {existingMilestones > 0 || existingTasks > 0 ? (
          <p className="rounded-md border border-border bg-muted/40 px-3 py-2 text-sm text-foreground">
            {t("applyTemplateExisting", { milestones: existingMilestones, tasks: existingTasks })}
          </p>
        ) : null}
        {step === "pick" ? (
          <ApplyTemplatePick
            project={project}
            presets={presets.data ?? []}
            loading={presets.isLoading}
            category={category}
            onCategory={setCategory}
            chosen={chosen}
            onChoose={choose}
            window={window}
            onWindow={setWindow}
          />
        ) : (
          <ApplyTemplateReview rows={rows} onRows={setRows} />
        )}
      </div>
    </Modal>
  );
}
