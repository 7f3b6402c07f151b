// The form of one client contact: names, job title, e-mail, phone, whether
// it is the primary contact, and its client-portal access with the portal
// permissions per resource and the two approval rights.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonPrimary, buttonSecondary, card, field, segmentedActive, segmentedOption, segmentedTrack } from "../../../ui/design/recipes";
import { DEFAULT_PORTAL_PERMISSIONS, PORTAL_RESOURCES, type ContactView, type PortalLevel, type PortalPermissions } from "./client-view";

export type ContactDraft = {
  first_name: string;
  last_name: string;
  job_title: string;
  email: string;
  phone: string;
  is_primary: boolean;
  portal: boolean;
  permissions: PortalPermissions;
};

export const emptyContactDraft = (): ContactDraft => ({
  first_name: "",
  last_name: "",
  job_title: "",
  email: "",
  phone: "",
  is_primary: false,
  portal: false,
  permissions: { ...DEFAULT_PORTAL_PERMISSIONS },
});

export const draftOfContact = (contact: ContactView, portal: boolean): ContactDraft => ({
  first_name: contact.first_name,
  last_name: contact.last_name,
  job_title: contact.job_title,
  email: contact.email,
  phone: contact.phone,
  is_primary: contact.is_primary,
  portal,
  permissions: { ...contact.permissions },
});

// What the contact's create or update carries.
export function contactBody(draft: ContactDraft, clientId: string) {
  return {
    client_id: clientId,
    first_name: draft.first_name.trim(),
    last_name: draft.last_name.trim(),
    email: draft.email.trim(),
    phone: draft.phone.trim(),
    title: draft.job_title.trim(),
    is_primary: draft.is_primary,
    ...(draft.portal ? { permissions: draft.permissions } : {}),
  };
}

// What the portal invitation carries; phone and title only when given.
export function inviteBody(draft: ContactDraft, clientId: string) {
  const phone = draft.phone.trim();
  const title = draft.job_title.trim();
  return {
    email: draft.email.trim(),
    name: [draft.first_name.trim(), draft.last_name.trim()].join(" "),
    client_id: clientId,
    ...(phone ? { phone } : {}),
    ...(title ? { title } : {}),
    permissions: draft.permissions,
  };
}

const LEVELS: readonly PortalLevel[] = ["none", "view", "edit"];

export type ContactFormProps = {
  initial: ContactDraft;
  saving: boolean;
  onSave: (draft: ContactDraft) => void;
  onCancel: () => void;
};

export function ContactForm({ initial, saving, onSave, onCancel }: ContactFormProps) {
  const { t } = useTranslation("clients");
  const [draft, setDraft] = useState<ContactDraft>(initial);
  const set = <K extends keyof ContactDraft>(key: K, value: ContactDraft[K]) => setDraft((d) => ({ ...d, [key]: value }));
  const setPermission = <K extends keyof PortalPermissions>(key: K, value: PortalPermissions[K]) =>
    setDraft((d) => ({ ...d, permissions: { ...d.permissions, [key]: value } }));
  const hasEmail = draft.email.trim() !== "";
  const canSave = draft.first_name.trim() !== "" && draft.last_name.trim() !== "" && !saving;

  const input = (key: "first_name" | "last_name" | "job_title" | "email" | "phone", labelKey: string, type = "text") => (
    <label className="flex flex-col gap-1 text-sm">
      <span className="font-medium text-foreground">{t(labelKey)}</span>
      <input type={type} className={field} value={draft[key]} onChange={(e) => set(key, e.target.value)} />
    </label>
  );

  return (
    <form
      aria-label={t("contactFormTitle")}
      className={cn(card, "flex flex-col gap-3 p-4")}
      onSubmit={(e) => {
        e.preventDefault();
        if (canSave) onSave({ ...draft, portal: draft.portal && hasEmail });
      }}
    >
      <div className="grid gap-3 sm:grid-cols-2">
        {input("first_name", "firstName")}
        {input("last_name", "lastName")}
        {input("job_title", "jobTitle")}
        {input("email", "emailLabel", "email")}
        {input("phone", "phoneLabel", "tel")}
      </div>
      <label className="flex items-center gap-2 text-sm text-foreground">
        <input type="checkbox" checked={draft.is_primary} onChange={(e) => set("is_primary", e.target.checked)} />
        {t("primaryContact")}
      </label>
      <label className="flex items-center gap-2 text-sm text-foreground" title={hasEmail ? undefined : t("enterEmailFirst")}>
        <input type="checkbox" disabled={!hasEmail} checked={draft.portal && hasEmail} onChange={(e) => set("portal", e.target.checked)} />
        {t("grantPortalAccess")}
        {!hasEmail ? <span className="text-xs text-muted-foreground">({t("enterEmailFirst")})</span> : null}
      </label>
      {draft.portal && hasEmail ? (
        <div className="flex flex-col gap-3 rounded-md border border-border p-3">
          <h4 className="text-sm font-semibold text-foreground">{t("portalPermissionsTitle")}</h4>
          <div className="grid gap-2 sm:grid-cols-2">
            {PORTAL_RESOURCES.map((resource) => (
              <div key={resource} className="flex items-center justify-between gap-2 text-sm">
                <span className="text-foreground">{t(`permResource_${resource}`)}</span>
                <div role="radiogroup" aria-label={t(`permResource_${resource}`)} className={segmentedTrack}>
                  {LEVELS.map((level) => (
                    <button
                      key={level}
                      type="button"
                      role="radio"
                      aria-checked={draft.permissions[resource] === level}
                      className={cn(segmentedOption, draft.permissions[resource] === level && segmentedActive)}
                      onClick={() => setPermission(resource, level)}
                    >
                      {t(`permLevel_${level}`)}
                    </button>
                  ))}
                </div>
              </div>
            ))}
          </div>
          <h4 className="text-sm font-semibold text-foreground">{t("actionPermissionsTitle")}</h4>
          {(["can_approve_projects", "can_approve_changes"] as const).map((flag) => (
            <label key={flag} className="flex items-center gap-2 text-sm text-foreground">
              <input type="checkbox" checked={draft.permissions[flag]} onChange={(e) => setPermission(flag, e.target.checked)} />
              {t(flag === "can_approve_projects" ? "canApproveProjects" : "canApproveChanges")}
            </label>
          ))}
          <p className="text-xs text-muted-foreground">{t("randomTempPasswordNote")}</p>
        </div>
      ) : null}
      <div className="flex justify-end gap-2">
        <button type="button" className={buttonSecondary} onClick={onCancel}>
          {t("cancelBtn")}
        </button>
        <button type="submit" className={buttonPrimary} disabled={!canSave}>
          {t("saveContactBtn")}
        </button>
      </div>
    </form>
  );
}
