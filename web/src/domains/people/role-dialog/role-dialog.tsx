// `RoleDialog`: creates a role or edits one (name, description, access
// level, base salaries, maximum holders and the permission matrix). Saving
// asks the approval gate first; an edit made directly then offers to push
// the new permissions onto the role's holders. Render thread only.
import { zodResolver } from "@hookform/resolvers/zod";
import { useState, type ReactNode } from "react";
import { useForm, type UseFormRegisterReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Role } from "../../../api/records/people";
import type { CompanySettings } from "../../../api/records/time";
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { useCreateRole, useUpdateRole } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import { useApprovalGate } from "../approval-gate/use-approval-gate";
import { cn } from "../../../lib/cn";
import { ACCESS_LEVEL_BY_NUMBER, accessLevelNumber, type PresetKey } from "../permissions/access-levels";
import type { PermissionMap } from "../permissions/catalog";
import { matchPermissionPreset, PERMISSION_PRESETS, PRESET_BY_ACCESS_LEVEL } from "../permissions/presets";
import { usePermissions } from "../permissions/use-permissions";
import { toast } from "../../../ui/toast/toast-store";
import { field, fieldError } from "../../../ui/design/recipes";
import { FormSubmitFooter } from "../../../ui/dialogs/form-submit-footer";
import { Modal } from "../../../ui/dialogs/modal";
import { Select } from "../../../ui/selects/select";
import { PermissionMatrixEditor } from "./permission-matrix-editor";
import { PropagatePermissionsDialog } from "./propagate-permissions-dialog";
import {
  grantableLevels,
  hourlyFromMonthly,
  initialRoleValues,
  matrixFromRole,
  monthlyFromHourly,
  monthlyHours,
  roleFormSchema,
  roleSaveBody,
  type RoleFormValues,
} from "./role-form";

export type RoleDialogProps = {
  open: boolean;
  onClose: () => void;
  role?: Role | null;
};

type Matrix = { map: PermissionMap; preset: PresetKey | null };

const presetOfLevel = (level: number): PresetKey => PRESET_BY_ACCESS_LEVEL[level] ?? "team_member";
const matrixOfLevel = (level: number): Matrix => {
  const preset = presetOfLevel(level);
  return { map: { ...PERMISSION_PRESETS[preset].permissions }, preset };
};

export function RoleDialog({ open, onClose, role }: RoleDialogProps) {
  // After a direct edit the role dialog gives way to the propagation
  // question; closing that closes everything.
  const [propagating, setPropagating] = useState<{ id: string; name: string } | null>(null);
  if (propagating) {
    return (
      <PropagatePermissionsDialog
        open
        roleId={propagating.id}
        roleName={propagating.name}
        onClose={() => {
          setPropagating(null);
          onClose();
        }}
      />
    );
  }
  if (!open) return null;
  return <OpenRoleDialog onClose={onClose} role={role ?? null} onEdited={setPropagating} />;
}

type OpenRoleDialogProps = { onClose: () => void; role: Role | null; onEdited: (role: { id: string; name: string }) => void };

function OpenRoleDialog({ onClose, role, onEdited }: OpenRoleDialogProps) {
  const { t } = useTranslation("roles");
  const ownLevel = accessLevelNumber(usePermissions().accessLevel);
  const editing = role !== null;
  const id = role ? entityId(role) : "";
  const gate = useApprovalGate({ entityType: "role", action: editing ? "edit" : "create" });
  const create = useCreateRole();
  const update = useUpdateRole();
  const settings = listOf<CompanySettings>(useCompanySettings().data)[0];
  const currency = settings?.default_currency || "EUR";
  const hoursPerMonth = monthlyHours(settings?.standard_hours_per_week);

  const form = useForm<RoleFormValues>({
    resolver: zodResolver(roleFormSchema),
    defaultValues: initialRoleValues(role, ownLevel),
  });
  const { register, setValue, watch, handleSubmit, formState } = form;
  const level = watch("access_level");
  const [matrix, setMatrix] = useState<Matrix>(() => {
    if (!role) return matrixOfLevel(form.getValues("access_level"));
    const map = matrixFromRole(role.permissions);
    return { map, preset: matchPermissionPreset(map) };
  });

  const levels = grantableLevels(ownLevel).map((n) => {
    const info = ACCESS_LEVEL_BY_NUMBER[n]!;
    return { value: String(n), label: t(info.labelKey, { defaultValue: info.label }), dotColor: info.color };
  });
  const levelLabel = (n: number) => {
    const info = ACCESS_LEVEL_BY_NUMBER[n];
    return info ? t(info.labelKey, { defaultValue: info.label }) : "";
  };

  const chooseLevel = (value: string) => {
    const n = Number(value);
    setValue("access_level", n, { shouldDirty: true });
    setMatrix(matrixOfLevel(n));
  };

  const onMonthly = (text: string) => {
    const hourly = hourlyFromMonthly(Number(text), settings?.standard_hours_per_week);
    if (text.trim() !== "" && hourly !== null) setValue("base_salary_per_hour", hourly.toFixed(2));
  };
  const onHourly = (text: string) => {
    const monthly = monthlyFromHourly(Number(text), settings?.standard_hours_per_week);
    if (text.trim() !== "" && monthly !== null) setValue("base_salary_fixed", monthly.toFixed(2));
  };

  const running = create.isPending || update.isPending || gate.isPending;
  const save = handleSubmit(async (values) => {
    const body = roleSaveBody(values, matrix.map, currency);
    if (gate.requiresApproval) {
      const filed = editing
        ? await gate.requestApproval(id, body, `PATCH /roles/${id}`)
        : await gate.requestApproval("new", body, "POST /roles");
      if (filed) onClose();
      return;
    }
    if (editing) {
      try {
        await update.mutateAsync({ id, data: body });
        toast.success(t("roleUpdatedSuccessfullyToast"));
        onEdited({ id, name: body.name });
      } catch {
        toast.error(t("failedToUpdateRoleToast"));
      }
      return;
    }
    try {
      await create.mutateAsync(body);
      toast.success(t("roleCreatedSuccessfullyToast"));
      onClose();
    } catch {
      toast.error(t("failedToCreateRoleToast"));
    }
  });

  const saveLabel = gate.requiresApproval
    ? gate.requestLabel
    : running
      ? t(editing ? "updatingLabel" : "creatingLabel")
      : t(editing ? "updateRoleBtn" : "createRoleBtn");
  const error = (name: keyof RoleFormValues) => {
    const message = formState.errors[name]?.message;
    return message ? t(message) : null;
  };

  return (
    <Modal
      open
      onClose={onClose}
      size="xl"
      title={t(editing ? "editRoleTitle" : "createRoleTitle")}
      footer={<FormSubmitFooter formId="role-form" onCancel={onClose} submitting={running} submitLabel={saveLabel} />}
    >
      <form id="role-form" className="flex flex-col gap-4" noValidate onSubmit={(e) => void save(e)}>
        <div className="grid gap-4 sm:grid-cols-2">
          <Field label={t("roleNameLabel")} error={error("name")}>
            <input className={cn(field, error("name") && fieldError)} {...register("name")} />
          </Field>
          <Field label={t("accessLevelLabel")}>
            <Select aria-label={t("accessLevelLabel")} value={String(level)} onChange={chooseLevel} options={levels} />
          </Field>
        </div>
        <Field label={t("descriptionLabel")}>
          <textarea className={cn(field, "h-20 py-2")} {...register("description")} />
        </Field>
        <div className="grid gap-4 sm:grid-cols-3">
          <Field label={`${t("monthlySalaryLabel")} (${currency})`} error={error("base_salary_fixed")}>
            <AmountInput registration={register("base_salary_fixed")} invalid={Boolean(error("base_salary_fixed"))} onTyped={onMonthly} />
          </Field>
          <Field
            label={`${t("hourlyRateLabel")} (${currency})`}
            error={error("base_salary_per_hour")}
            hint={`~${Math.round(hoursPerMonth)} ${t("hoursPerMonth")}`}
          >
            <AmountInput registration={register("base_salary_per_hour")} invalid={Boolean(error("base_salary_per_hour"))} onTyped={onHourly} />
          </Field>
          <Field label={t("maxOccupancyLabel")} error={error("max_occupancy")} hint={t("maxOccupancyHint")}>
            <input inputMode="numeric" className={cn(field, error("max_occupancy") && fieldError)} {...register("max_occupancy")} />
          </Field>
        </div>
        <section className="flex flex-col gap-2">
          <div className="flex flex-wrap items-center gap-2">
            <h3 className="text-sm font-semibold text-foreground">{t("permissionsTitle")}</h3>
            <span className="text-xs text-muted-foreground">
              {matrix.preset ? t("matrixPreviewPreset", { level: levelLabel(level) }) : t("matrixCustomActive")}
            </span>
            <button
              type="button"
              className="ml-auto text-xs font-medium text-primary hover:underline"
              onClick={() => setMatrix((m) => (m.preset ? { map: m.map, preset: null } : matrixOfLevel(level)))}
            >
              {matrix.preset ? t("permCustom") : t("permPresetReset")}
            </button>
          </div>
          <PermissionMatrixEditor value={matrix.map} disabled={running} onChange={(map) => setMatrix({ map, preset: null })} />
        </section>
      </form>
    </Modal>
  );
}

function Field({ label, error, hint, children }: { label: string; error?: string | null; hint?: string; children: ReactNode }) {
  return (
    <label className="flex flex-col gap-1 text-sm">
      <span className="font-medium text-foreground">{label}</span>
      {children}
      {error ? <span className="text-xs text-destructive">{error}</span> : hint ? <span className="text-xs text-muted-foreground">{hint}</span> : null}
    </label>
  );
}

type AmountInputProps = { registration: UseFormRegisterReturn; invalid: boolean; onTyped: (text: string) => void };

function AmountInput({ registration, invalid, onTyped }: AmountInputProps) {
  return (
    <input
      type="number"
      min={0}
      step="0.01"
      className={cn(field, invalid && fieldError)}
      {...registration}
      onChange={(event) => {
        void registration.onChange(event);
        onTyped(event.target.value);
      }}
    />
  );
}
