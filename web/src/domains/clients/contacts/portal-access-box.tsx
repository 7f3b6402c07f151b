// The portal part of the contact form, shown while access is ticked: the
// password of a new portal user, the level of each portal resource and the
// two approval rights. The primary contact's rights are fixed at full.
import type { Dispatch, SetStateAction } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { PORTAL_RESOURCES, type PortalLevel, type PortalResource } from "../detail/client-view";
import { PortalPasswordField } from "./portal-password-field";
import {
  APPROVAL_FLAGS,
  APPROVAL_RESOURCE,
  approvalAvailable,
  approvalGranted,
  PORTAL_PERMISSION_LEVELS,
  withApproval,
  withLevel,
  type ApprovalFlag,
  type ContactFormState,
} from "./portal-permissions";

export type PortalAccessBoxProps = {
  form: ContactFormState;
  setForm: Dispatch<SetStateAction<ContactFormState>>;
  isExistingPortalUser: boolean;
};

const LEVEL_MARK: Record<PortalLevel, string> = {
  edit: "border-primary bg-primary text-primary-foreground",
  view: "border-primary/40 bg-primary/15 text-foreground",
  none: "border-border bg-card text-muted-foreground",
};

const FLAG_LABEL: Record<ApprovalFlag, string> = { can_approve_projects: "canApproveProjects", can_approve_changes: "canApproveChanges" };

export function PortalAccessBox({ form, setForm, isExistingPortalUser }: PortalAccessBoxProps) {
  const { t } = useTranslation("clients");
  const primary = form.is_primary;
  const permissions = form.portal_permissions;
  const resourceLabel = (resource: PortalResource) => t(`permResource_${resource}`);

  return (
    <div className="flex flex-col gap-3 rounded-md border border-primary/20 bg-primary/5 p-3">
      {primary ? <p className="text-xs text-muted-foreground">{t("primaryContactFullAccessNote")}</p> : null}
      {isExistingPortalUser ? null : (
        <PortalPasswordField value={form.portal_password} onChange={(portal_password) => setForm((f) => ({ ...f, portal_password }))} />
      )}
      <section aria-label={t("portalPermissionsTitle")} className="flex flex-col gap-1.5">
        <h4 className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">{t("portalPermissionsTitle")}</h4>
        {PORTAL_RESOURCES.map((resource) => (
          <div key={resource} className="flex items-center justify-between gap-3 text-sm">
            <span className="text-foreground">{resourceLabel(resource)}</span>
            <div role="radiogroup" aria-label={resourceLabel(resource)} className={cn("inline-flex gap-0.5", primary && "opacity-60")}>
              {PORTAL_PERMISSION_LEVELS.map((level) => {
                const chosen = permissions[resource] === level;
                return (
                  <button
                    key={level}
                    type="button"
                    role="radio"
                    aria-checked={chosen}
                    disabled={primary}
                    className={cn(
                      "h-7 min-w-14 rounded border px-2 text-xs font-medium transition-colors disabled:cursor-not-allowed",
                      chosen ? LEVEL_MARK[level] : "border-transparent text-muted-foreground hover:bg-muted",
                    )}
                    onClick={() => setForm((f) => withLevel(f, resource, level))}
                  >
                    {t(`permLevel_${level}`)}
                  </button>
                );
              })}
            </div>
          </div>
        ))}
      </section>
      <section aria-label={t("actionPermissionsTitle")} className="flex flex-col gap-1.5">
        <h4 className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">{t("actionPermissionsTitle")}</h4>
        {APPROVAL_FLAGS.map((flag) => {
          const gated = !approvalAvailable(permissions, flag);
          const hint = gated && !primary ? t("approvalGatedByResource", { resource: resourceLabel(APPROVAL_RESOURCE[flag]) }) : undefined;
          return (
            <label key={flag} title={hint} className={cn("flex items-center gap-2 text-sm text-foreground", (gated || primary) && "opacity-60")}>
              <input
                type="checkbox"
                checked={approvalGranted(permissions, flag)}
                disabled={primary || gated}
                onChange={(e) => setForm((f) => withApproval(f, flag, e.target.checked))}
              />
              {t(FLAG_LABEL[flag])}
              {hint ? <span className="text-xs text-muted-foreground">{t("requiresViewOrEdit")}</span> : null}
            </label>
          );
        })}
      </section>
      {primary || isExistingPortalUser ? null : <p className="text-xs text-muted-foreground">{t("portalPasswordHelperNote")}</p>}
    </div>
  );
}
