// `ProjectPresetsManager`: the workspace's presets grouped by category, each
// renamed, described or deleted in place, and the built-in ones restored.
// Projects already created from a preset never change with it.
import { Pencil, Trash2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../../api/records/identity";
import { useDeleteProjectPreset, useProjectPresets, useResetProjectPresets, useUpdateProjectPreset } from "../../../../api/resources/work/project-presets";
import { buttonPrimary, buttonSecondary, field, iconButton } from "../../../../ui/design/recipes";
import { ConfirmDialog } from "../../../../ui/dialogs/confirm-dialog";
import { Modal } from "../../../../ui/dialogs/modal";
import type { ProjectPreset } from "../../presets";
import { presetIcon } from "../../presets-icons";
import { toast } from "../../../../ui/toast/toast-store";
import { CancelConfirmActions } from "../../../../ui/dialogs/cancel-confirm-actions";
import { presetCategories, presetCategoryLabel, presetStructureLine } from "./preset-texts";

export type ProjectPresetsManagerProps = { open: boolean; onClose: () => void };

const OTHER = "other";

const failure = (error: unknown) => (error instanceof Error && error.message ? error.message : "");

export function ProjectPresetsManager({ open, onClose }: ProjectPresetsManagerProps) {
  const { t } = useTranslation(["projects", "common"]);
  const presets = useProjectPresets();
  const reset = useResetProjectPresets();
  const remove = useDeleteProjectPreset();
  const [editing, setEditing] = useState<string | null>(null);
  const [deleting, setDeleting] = useState<ProjectPreset | null>(null);
  const [resetting, setResetting] = useState(false);
  const list = presets.data ?? [];
  const groups = presetCategories(list, OTHER);
  const resetLabel = t("presetResetDefaults", { defaultValue: "Reset to defaults" });

  const confirmDelete = async () => {
    if (!deleting) return;
    try {
      await remove.mutateAsync(entityId(deleting));
      toast.success(t("presetDeleted", { defaultValue: "Preset deleted." }));
    } catch (error) {
      toast.error(failure(error) || t("common:somethingWentWrong", { defaultValue: "Something went wrong" }));
    }
  };
  const confirmReset = async () => {
    try {
      await reset.mutateAsync(undefined);
      toast.success(t("presetResetDone", { defaultValue: "Built-in presets restored." }));
    } catch (error) {
      toast.error(failure(error) || t("common:somethingWentWrong", { defaultValue: "Something went wrong" }));
    }
  };

  return (
    <>
      <Modal
        open={open}
        onClose={onClose}
        size="xl"
        title={t("managePresetsTitle", { defaultValue: "Project presets" })}
        description={t("managePresetsSubtitle", {
          defaultValue: "Ready-made project plans your team can start from. Editing one here does not change projects already created from it.",
        })}
        footer={
          <div className="flex w-full items-center justify-between">
            <button type="button" className={buttonSecondary} disabled={reset.isPending} onClick={() => setResetting(true)}>
              {resetLabel}
            </button>
            <button type="button" className={buttonPrimary} onClick={onClose}>
              {t("common:done", { defaultValue: "Done" })}
            </button>
          </div>
        }
      >
        {presets.isLoading ? (
          <p className="py-6 text-center text-sm text-muted-foreground">{t("common:loading", { defaultValue: "Loading..." })}</p>
        ) : list.length === 0 ? (
          <p className="py-6 text-center text-sm text-muted-foreground">{t("presetEmptyCatalog", { defaultValue: "No presets yet." })}</p>
        ) : (
          <div className="flex flex-col gap-5">
            {groups.map((group) => (
              <section key={group}>
                <h3 className="mb-2 text-xs font-semibold tracking-wide text-muted-foreground uppercase">{presetCategoryLabel(group, t)}</h3>
                <ul className="flex flex-col divide-y divide-border rounded-lg border border-border">
                  {list
                    .filter((p) => (p.category || OTHER) === group)
                    .map((preset) => (
                      <PresetRow
                        key={entityId(preset)}
                        preset={preset}
                        editing={editing === entityId(preset)}
                        onEdit={() => setEditing(entityId(preset))}
                        onDone={() => setEditing(null)}
                        onDelete={() => setDeleting(preset)}
                      />
                    ))}
                </ul>
              </section>
            ))}
          </div>
        )}
      </Modal>
      <ConfirmDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={confirmDelete}
        title={deleting?.name ?? ""}
        description={t("presetDeleteConfirm", { defaultValue: "Delete this preset? Projects already created from it are unaffected." })}
        confirmLabel={t("common:delete", { defaultValue: "Delete" })}
        variant="danger"
      />
      <ConfirmDialog
        open={resetting}
        onClose={() => setResetting(false)}
        onConfirm={confirmReset}
        title={resetLabel}
        description={t("presetResetConfirm", { defaultValue: "Restore the built-in presets to their original state? Presets your team wrote are kept." })}
        confirmLabel={resetLabel}
        variant="warning"
      />
    </>
  );
}

type PresetRowProps = { preset: ProjectPreset; editing: boolean; onEdit: () => void; onDone: () => void; onDelete: () => void };

function PresetRow({ preset, editing, onEdit, onDone, onDelete }: PresetRowProps) {
  const { t } = useTranslation(["projects", "common"]);
  const Icon = presetIcon(preset.icon);
  if (editing) return <PresetEditor preset={preset} onDone={onDone} />;
  return (
    <li className="flex items-center gap-3 px-3 py-2.5">
      <span className="flex h-8 w-8 shrink-0 items-center justify-center rounded-lg bg-muted">
        <Icon aria-hidden="true" className="h-4 w-4" />
      </span>
      <div className="min-w-0 flex-1">
        <div className="flex items-center gap-2">
          <span className="truncate font-medium text-foreground">{preset.name}</span>
          {preset.is_system ? (
            <span className="rounded-md border border-border bg-muted px-1.5 text-[10px] font-semibold text-muted-foreground">{t("presetDefaultBadge", { defaultValue: "Default" })}</span>
          ) : null}
        </div>
        {preset.description ? <p className="truncate text-sm text-muted-foreground">{preset.description}</p> : null}
        <p className="text-xs text-muted-foreground">{presetStructureLine(preset, t)}</p>
      </div>
      <button type="button" className={iconButton} aria-label={`${t("common:edit", { defaultValue: "Edit" })} ${preset.name ?? ""}`} onClick={onEdit}>
        <Pencil aria-hidden="true" className="h-4 w-4" />
      </button>
      <button type="button" className={iconButton} aria-label={`${t("common:delete", { defaultValue: "Delete" })} ${preset.name ?? ""}`} onClick={onDelete}>
        <Trash2 aria-hidden="true" className="h-4 w-4" />
      </button>
    </li>
  );
}

// An empty description is left out of the change, so an existing one cannot
// be cleared here.
function PresetEditor({ preset, onDone }: { preset: ProjectPreset; onDone: () => void }) {
  const { t } = useTranslation(["projects", "common"]);
  const update = useUpdateProjectPreset();
  const [name, setName] = useState(preset.name ?? "");
  const [description, setDescription] = useState(preset.description ?? "");
  const nameRef = useRef<HTMLInputElement | null>(null);
  useEffect(() => nameRef.current?.focus(), []);
  const save = async () => {
    const data: Record<string, string> = { name: name.trim() };
    if (description.trim() !== "") data.description = description.trim();
    try {
      await update.mutateAsync({ id: entityId(preset), data });
      toast.success(t("presetUpdated", { defaultValue: "Preset updated." }));
      onDone();
    } catch (error) {
      toast.error(failure(error) || t("common:somethingWentWrong", { defaultValue: "Something went wrong" }));
    }
  };
  return (
    <li className="flex flex-col gap-2 px-3 py-2.5">
      <input ref={nameRef} className={field} aria-label={t("presetSaveAsName", { defaultValue: "Preset name" })} value={name} onChange={(e) => setName(e.target.value)} />
      <input
        className={field}
        aria-label={t("wizardDescription", { defaultValue: "Description" })}
        value={description}
        placeholder={t("briefDescriptionOptionalPlaceholder", { defaultValue: "Brief description (optional)" })}
        onChange={(e) => setDescription(e.target.value)}
      />
      <CancelConfirmActions
        cancelLabel={t("common:cancel", { defaultValue: "Cancel" })}
        onCancel={onDone}
        confirmLabel={t("common:save", { defaultValue: "Save" })}
        confirmDisabled={name.trim() === "" || update.isPending}
        onConfirm={() => void save()}
      />
    </li>
  );
}
