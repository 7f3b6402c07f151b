// The submit button's run: one create request, then the outcome in a toast
// and, when asked for, the structure saved as a preset. A failed create
// keeps the dialog open with every value; a failed preset save leaves the
// created project as it is.
import type { TFunction } from "i18next";

import { idText } from "../../../api/records/identity";
import { newPhaseId } from "../../../domains/projects/budget/phase-ids";
import { budgetRequestFields } from "../wizard-budget-request";
import { toast } from "../../../ui/toast/toast-store";
import { presetSaveBody } from "./presets/preset-save";
import { structureRequest } from "./structure/structure-plan";
import type { WizardData, WizardRights } from "./use-wizard-data";
import type { WizardState } from "./wizard-state";
import { instantiateBody, wizardProjectBody } from "./wizard-submit";

type CreateReply = { project?: unknown; structure_warning?: unknown } | null | undefined;

export type WizardSubmission = {
  state: WizardState;
  data: Pick<WizardData, "proposalStatuses">;
  rights: WizardRights;
  t: TFunction;
  instantiate: (body: unknown) => Promise<CreateReply>;
  createPreset: (body: unknown) => Promise<unknown>;
  applyRepository?: (projectId: string | null, choice: NonNullable<WizardState["repo"]>) => Promise<void>;
};

const messageOf = (error: unknown) => (error instanceof Error && error.message.trim() !== "" ? error.message : "");

export async function submitWizard({ state, data, rights, t, instantiate, createPreset, applyRepository }: WizardSubmission): Promise<boolean> {
  const project = wizardProjectBody(state, { budgetFields: budgetRequestFields(state, newPhaseId), proposalStatuses: data.proposalStatuses });
  const body = instantiateBody(state, project, structureRequest(state, rights));
  let reply: CreateReply;
  try {
    reply = await instantiate(body);
  } catch (error) {
    console.error("[Projects] project creation failed", error);
    toast.error(messageOf(error) || t("projects:wizardFailedToCreate", { defaultValue: "Failed to create project" }));
    return false;
  }
  const warning = reply?.structure_warning;
  if (typeof warning === "string" && warning !== "") toast.error(warning);
  else if (state.project_type === "proposal") toast.success(t("projects:wizardProposalSubmitted", { defaultValue: "Proposal submitted successfully" }));
  else toast.success(t("projects:wizardProjectCreated", { defaultValue: "Project created successfully" }));

  if (applyRepository && state.repo && state.project_type !== "proposal") {
    const created = reply?.project as { _id?: unknown; id?: unknown } | undefined;
    await applyRepository(idText(created?._id) || idText(created?.id) || null, state.repo);
  }

  if (rights.maySavePresets && state.save_as_preset && state.save_as_name.trim() !== "") {
    try {
      await createPreset(presetSaveBody(state));
      toast.success(t("projects:presetSaveAsSaved", { defaultValue: "Preset saved." }));
    } catch (error) {
      console.error("[Projects] preset save failed", error);
      toast.error(t("projects:presetSaveAsFailed", { defaultValue: "The project was created, but the preset could not be saved." }));
    }
  }
  return true;
}
