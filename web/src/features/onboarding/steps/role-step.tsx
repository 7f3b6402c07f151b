// `role`: roles the owner can give when inviting, each with an access level
// from executive down to team member; the level decides the role's type and
// its permissions (the tenant's preset for the level, where it has one).
// Existing roles are listed by level, and any of them, or the chosen level's
// preset, can be looked at in the permission matrix.
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import type { Role } from "../../../api/records/people";
import { listOf } from "../../../api/resources/rest-resource";
import { useCreateRole, usePermissionPresets, useRoles } from "../../../api/resources/people/roles";
import { buttonSecondary, chip } from "../../../ui/design/recipes";
import { PermissionsMatrixDialog } from "../../../domains/people/permissions-matrix/permissions-matrix-dialog";
import { cn } from "../../../lib/cn";
import { ACCESS_LEVEL_BY_NUMBER, ACCESS_LEVELS, accessLevelOf, type AccessLevel } from "../../../domains/people/permissions/access-levels";
import { PERMISSION_PRESETS } from "../../../domains/people/permissions/presets";
import { toast } from "../../../ui/toast/toast-store";
import { appended } from "../create-rules";
import { TextAreaField, TextField } from "../form-parts";
import { SelectField } from "../../../ui/selects/select-field";
import type { StepProps } from "../step-props";
import { useCreateStep, useStepName } from "../use-create-step";

export const ROLE_LEVELS = ACCESS_LEVELS.filter((l) => l.level >= 2);

// The first underscore of a type reads as a blank: "team_leader" → "team leader".
export function roleTypeText(type: string): string {
  return type.replace("_", " ");
}

type Presets = Record<string, Record<string, unknown>>;

function presetsOf(reply: unknown): Presets {
  return typeof reply === "object" && reply !== null && !Array.isArray(reply) ? (reply as Presets) : {};
}

export function roleBody(name: string, description: string, level: AccessLevel, presets: Presets): Record<string, unknown> {
  const body: Record<string, unknown> = { name: name.trim(), type: level.type, access_level: level.level };
  if (description.trim()) body.description = description.trim();
  const preset = presets[level.preset];
  if (preset && typeof preset === "object") body.permissions = preset;
  return body;
}

type Shown = { title: string; permissions: Record<string, string | undefined>; level: AccessLevel };

export function RoleStep({ wizardData, setWizardData, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const { t: tRoles } = useTranslation("roles");
  const roles = listOf<Role>(useRoles().data);
  const presets = presetsOf(usePermissionPresets().data);
  const createRole = useCreateRole();
  const create = useCreateStep(setBusy);
  const { name, setName, nameError, nameReady } = useStepName();
  const [levelNumber, setLevelNumber] = useState("5");
  const [description, setDescription] = useState("");
  const [shown, setShown] = useState<Shown | null>(null);
  const level = ACCESS_LEVEL_BY_NUMBER[Number(levelNumber)];
  const levelLabel = (l: AccessLevel) => tRoles(l.labelKey);
  const presetOf = (l: AccessLevel) => (presets[l.preset] as Record<string, string>) ?? PERMISSION_PRESETS[l.preset].permissions;

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!nameReady()) return;
    if (!level || level.level < 2) return void toast.error(t("steps.role.invalidLevel"));
    const done = await create({
      name,
      existingNames: roles.map((r) => r.name),
      duplicateKey: "steps.role.duplicate",
      request: () => createRole.mutateAsync(roleBody(name, description, level, presets)),
      successText: t("steps.role.created", { name: name.trim() }),
      failureKey: "steps.role.failed",
      onCreated: (item) => setWizardData({ createdRoles: appended(wizardData.createdRoles, item) }),
    });
    if (done) {
      setName("");
      setDescription("");
      setLevelNumber("5");
    }
  };

  const sorted = [...roles].sort((a, b) => (Number(a.access_level) || 5) - (Number(b.access_level) || 5));

  return (
    <form id="role-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <TextField label={t("create.name")} value={name} onChange={setName} error={nameError} placeholder={t("steps.role.namePlaceholder")} />
      <SelectField label={t("steps.role.accessLevel")} value={levelNumber} onChange={setLevelNumber} options={ROLE_LEVELS.map((l) => ({ value: String(l.level), label: levelLabel(l) }))} />
      {level ? (
        <div className="rounded-md border border-border bg-muted/30 p-3 text-sm">
          <p className="text-foreground">{t("steps.role.roleType", { type: roleTypeText(level.type) })}</p>
          <p className="mt-1 font-medium text-foreground">{t("steps.role.levelPermissions", { level: levelLabel(level) })}</p>
          <p className="text-xs text-muted-foreground">{t("steps.role.automatic")}</p>
          <button type="button" className={cn(buttonSecondary, "mt-2")} onClick={() => setShown({ title: levelLabel(level), permissions: presetOf(level), level })}>
            {t("steps.role.viewPermissions")}
          </button>
        </div>
      ) : null}
      <TextAreaField label={t("create.description")} value={description} onChange={setDescription} />
      {sorted.length > 0 ? (
        <section aria-labelledby="existing-roles">
          <h2 id="existing-roles" className="text-sm font-semibold text-foreground">{t("steps.role.existing")}</h2>
          <p className="text-xs text-muted-foreground">{t("steps.role.hint")}</p>
          <ul className="mt-2 flex flex-wrap gap-2">
            {sorted.map((role) => {
              const roleLevel = accessLevelOf(role);
              return (
                <li key={String(role._id ?? role.id ?? role.name)}>
                  <button
                    type="button"
                    className={cn(chip.md, "hover:bg-card")}
                    onClick={() => setShown({ title: role.name ?? "", permissions: (role.permissions as Record<string, string> | undefined) ?? presetOf(roleLevel), level: roleLevel })}
                  >
                    {role.name}
                    <span className="rounded px-1.5 text-xs font-medium" style={{ color: roleLevel.color }}>{levelLabel(roleLevel)}</span>
                  </button>
                </li>
              );
            })}
          </ul>
        </section>
      ) : null}
      {(wizardData.createdRoles ?? []).length > 0 ? (
        <p role="status" className="text-sm text-muted-foreground">
          {t("steps.role.createdList")} <span className="text-foreground">{(wizardData.createdRoles ?? []).map((r) => r.name).join(", ")}</span>
        </p>
      ) : null}
      <PermissionsMatrixDialog
        open={shown !== null}
        onClose={() => setShown(null)}
        title={shown?.title ?? ""}
        badges={shown ? [{ label: levelLabel(shown.level), color: shown.level.color }] : []}
        permissions={shown?.permissions ?? {}}
        ceoOverride={false}
        singleDepartment={false}
      />
    </form>
  );
}
