// The inline form of one client contact: the person, whether it is the
// client's primary contact, and its client-portal access. The form only
// edits the draft the contacts tab holds; the tab saves it.
import { Check, Globe, Loader2, X } from "lucide-react";
import { useId, type Dispatch, type SetStateAction } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonPrimary, buttonSecondary, card, field } from "../../../ui/design/recipes";
import { ToneBadge } from "../../../ui/status/tone-badge";
import { PortalAccessBox } from "../contacts/portal-access-box";
import { withPrimary, type ContactFormState } from "../contacts/portal-permissions";

export type ContactFormProps = {
  form: ContactFormState;
  setForm: Dispatch<SetStateAction<ContactFormState>>;
  onSave: () => void;
  onCancel: () => void;
  saving: boolean;
  title: string;
  isExistingPortalUser: boolean;
  // The contact already signs in to the portal: this tab cannot take that
  // away, so its access box stays ticked.
  portalAccessLocked?: boolean;
};

type TextKey = "first_name" | "last_name" | "email" | "phone" | "job_title";

export function ContactForm({ form, setForm, onSave, onCancel, saving, title, isExistingPortalUser, portalAccessLocked = false }: ContactFormProps) {
  const { t } = useTranslation("clients");
  const headingId = useId();
  const hasEmail = form.email.trim() !== "";
  const locked = portalAccessLocked && form.create_portal_user && !form.is_primary;
  const grantDisabled = !hasEmail || form.is_primary || locked;

  const input = (key: TextKey, labelKey: string, type = "text", wide = false) => (
    <label className={cn("flex flex-col gap-1 text-sm", wide && "sm:col-span-2")}>
      <span className="font-medium text-foreground">{t(labelKey)}</span>
      <input type={type} className={field} value={form[key]} onChange={(e) => setForm((f) => ({ ...f, [key]: e.target.value }))} />
    </label>
  );

  return (
    <form
      aria-labelledby={headingId}
      className={cn(card, "flex flex-col gap-3 p-4")}
      onSubmit={(e) => {
        e.preventDefault();
        if (!saving) onSave();
      }}
    >
      <h3 id={headingId} className="text-xs font-semibold tracking-wide text-muted-foreground uppercase">
        {title}
      </h3>
      <div className="grid gap-3 sm:grid-cols-2">
        {input("first_name", "firstNameLabel")}
        {input("last_name", "lastNameLabel")}
        {input("email", "emailLabel", "email")}
        {input("phone", "phoneLabel", "tel")}
        {input("job_title", "jobTitleLabel", "text", true)}
      </div>
      <label className="flex items-center gap-2 text-sm text-foreground">
        <input type="checkbox" checked={form.is_primary} onChange={(e) => setForm((f) => withPrimary(f, e.target.checked, portalAccessLocked))} />
        {t("makePrimaryLabel")}
      </label>
      <div className="flex flex-col gap-1">
        <label className={cn("flex flex-wrap items-center gap-2 text-sm text-foreground", !hasEmail && "opacity-60")}>
          <input
            type="checkbox"
            checked={form.create_portal_user}
            disabled={grantDisabled}
            onChange={(e) => setForm((f) => ({ ...f, create_portal_user: e.target.checked }))}
          />
          <Globe aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
          {t("grantPortalAccess")}
          {!hasEmail ? <span className="text-xs text-muted-foreground">{t("enterEmailFirst")}</span> : null}
          {hasEmail && isExistingPortalUser ? <ToneBadge size="xs" tone="sage" label={t("activeBadge")} withDot={false} /> : null}
        </label>
        {locked ? <p className="pl-6 text-xs text-muted-foreground">{t("portalAccessStaysNote")}</p> : null}
      </div>
      {form.create_portal_user ? <PortalAccessBox form={form} setForm={setForm} isExistingPortalUser={isExistingPortalUser} /> : null}
      <div className="flex justify-end gap-2">
        <button type="button" className={buttonSecondary} onClick={onCancel} disabled={saving}>
          <X aria-hidden="true" className="h-4 w-4" />
          {t("cancelBtn")}
        </button>
        <button type="submit" className={buttonPrimary} disabled={saving}>
          {saving ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : <Check aria-hidden="true" className="h-4 w-4" />}
          {t("saveLabel")}
        </button>
      </div>
    </form>
  );
}
