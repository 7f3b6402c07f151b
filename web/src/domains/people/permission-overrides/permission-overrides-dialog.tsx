// `PermissionOverridesDialog`: one person's permissions where they differ
// from their role's, as a matrix of every catalogue item by the four scopes.
// Each click cycles one cell; nothing is written until Save, which goes
// through the approval gate like every change to a person. Saving one's own
// overrides refreshes the session's copy before the dialog closes.
import { Fragment, useEffect, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { idText } from "../../../api/records/identity";
import { useUpdateEmployee } from "../../../api/resources/people/organisation";
import { cn } from "../../../lib/cn";
import { useAuthStore } from "../../../stores/auth-store";
import { FormSubmitFooter } from "../../../ui/dialogs/form-submit-footer";
import { Modal } from "../../../ui/dialogs/modal";
import { useApprovalGate } from "../approval-gate/use-approval-gate";
import { employeeEndpoint } from "../member-dialogs/member-change-rules";
import { useGatedChange } from "../member-dialogs/use-gated-change";
import { PERMISSION_SCOPES, permissionKey, type PermissionLevel } from "../permissions/catalog";
import { cycleOverride, overrideCategories, overridesOf, type OverrideMap } from "./override-cycle";

export type OverridesMember = { id: string; name?: string | null; custom_permissions?: unknown };

export type PermissionOverridesDialogProps = { open: boolean; onClose: () => void; member: OverridesMember };

const SCOPE_KEYS = { own_team: "ownTeamText", other_team: "otherTeamText", own_dept: "ownDeptText", other_dept: "otherDeptText" } as const;

const CELL_STYLE: Readonly<Record<PermissionLevel | "inherited", string>> = {
  edit: "border-primary bg-primary text-primary-foreground",
  view: "border-border bg-muted text-foreground",
  none: "border-destructive/50 bg-destructive/10 text-destructive",
  inherited: "border-transparent text-muted-foreground/60",
};

const CELL_KEYS = { edit: "scopeEditBadge", view: "scopeViewBadge", none: "scopeDenyBadge" } as const;

const FORM_ID = "permission-overrides-form";

export function PermissionOverridesDialog(props: PermissionOverridesDialogProps) {
  if (!props.open) return null;
  return <OpenOverrides {...props} />;
}

function OpenOverrides({ open, onClose, member }: PermissionOverridesDialogProps) {
  const { t } = useTranslation(["team", "roles"]);
  const gate = useApprovalGate({ entityType: "employee", action: "change_permissions" });
  const { submit, submitting, busy } = useGatedChange(gate, onClose);
  const update = useUpdateEmployee();
  const viewerId = useAuthStore((s) => idText(s.employee?.id));
  const [map, setMap] = useState<OverrideMap>(() => overridesOf(member.custom_permissions));

  useEffect(() => {
    if (open) setMap(overridesOf(member.custom_permissions));
  }, [open, member]);

  const count = Object.keys(map).length;
  const onSubmit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    const body = { custom_permissions: { ...map } };
    void submit({
      entityId: member.id,
      payload: body,
      targetEndpoint: employeeEndpoint(member.id),
      send: () => update.mutateAsync({ id: member.id, data: body }),
      afterSend: member.id === viewerId ? () => useAuthStore.getState().refreshEmployee() : undefined,
      successText: t("permissionsUpdatedToast"),
      failureText: () => t("failedToUpdatePermissionsToast"),
    });
  };

  const footer = (
    <>
      <p className="mr-auto text-sm text-muted-foreground" aria-live="polite">
        {count > 0 ? t("overridesSet", { count }) : t("noOverridesInheriting")}
      </p>
      <FormSubmitFooter
        formId={FORM_ID}
        onCancel={onClose}
        submitting={submitting}
        disabled={busy}
        submittingLabel={t("savingLoading")}
        submitLabel={gate.requiresApproval ? gate.requestLabel : t("savePermissionsBtn")}
      />
    </>
  );

  return (
    <Modal open onClose={onClose} size="xl" title={t("dialogPermissionOverridesTitle")} description={t("managePermissionsDesc", { name: member.name ?? "" })} footer={footer}>
      <form id={FORM_ID} onSubmit={onSubmit} className="flex flex-col gap-3">
        <p className="text-sm text-muted-foreground">{t("permOverrideDesc")}</p>
        <table className="w-full border-collapse text-sm">
          {/* The dialog body's own top padding (1rem) is where the header sticks. */}
          <thead className="sticky -top-4 z-10 bg-card shadow-[0_1px_0_var(--color-border)]">
            <tr className="text-left text-xs text-muted-foreground">
              <th scope="col" className="py-2 pr-3 font-medium">
                {t("permissionText")}
              </th>
              {PERMISSION_SCOPES.map((scope) => (
                <th key={scope} scope="col" className="w-24 py-2 text-center font-medium">
                  {t(SCOPE_KEYS[scope])}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {overrideCategories().map((category) => (
              <Fragment key={category.category}>
                <tr>
                  <th colSpan={5} scope="colgroup" className="border-b border-border pb-1 pt-4 text-left text-xs font-semibold uppercase tracking-wide text-foreground">
                    {t(`roles:${category.labelKey ?? `permCat_${category.category}`}`, { defaultValue: category.label })}
                  </th>
                </tr>
                {category.actions.map((item) => {
                  const label = item.labelKey ? t(`roles:${item.labelKey}`, { defaultValue: item.label }) : item.label;
                  return (
                    <tr key={item.key} className="border-b border-border/60">
                      <th scope="row" className="py-1.5 pr-3 text-left font-normal">
                        {label}
                      </th>
                      {PERMISSION_SCOPES.map((scope) => {
                        const level = map[permissionKey(item.key, scope)];
                        const shown = level ? t(CELL_KEYS[level]) : "—";
                        return (
                          <td key={scope} className="py-1 text-center">
                            <button
                              type="button"
                              aria-label={`${label}, ${t(SCOPE_KEYS[scope])}: ${shown}`}
                              className={cn("inline-flex h-6 min-w-14 items-center justify-center rounded-full border px-2 text-xs font-medium", CELL_STYLE[level ?? "inherited"])}
                              onClick={() => setMap((m) => cycleOverride(m, item.key, scope, item.viewOnly))}
                            >
                              {shown}
                            </button>
                          </td>
                        );
                      })}
                    </tr>
                  );
                })}
              </Fragment>
            ))}
          </tbody>
        </table>
      </form>
    </Modal>
  );
}
