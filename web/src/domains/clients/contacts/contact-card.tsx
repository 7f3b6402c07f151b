// One contact of the client as the contacts tab lists it: avatar, name and
// marks (primary, portal, two-factor), job title and how to reach them, and
// for editors the buttons that reset two-factor sign-in, edit and delete.
import { Globe, Mail, Pencil, Phone, Shield, ShieldOff, X } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { card, iconButton } from "../../../ui/design/recipes";
import type { ContactView } from "../detail/client-view";
import { ToneBadge } from "../../../ui/status/tone-badge";
import { contactInitials } from "./contact-list";

export type ContactCardProps = {
  contact: ContactView;
  hasPortal: boolean;
  twoFactorEnabled: boolean;
  readOnly: boolean;
  busy?: boolean;
  onEdit: () => void;
  onDelete: () => void;
  onReset2FA: () => void;
};

export function ContactCard({ contact, hasPortal, twoFactorEnabled, readOnly, busy = false, onEdit, onDelete, onReset2FA }: ContactCardProps) {
  const { t } = useTranslation("clients");
  const twoFactor = hasPortal && twoFactorEnabled;
  const named = (label: string) => `${label}: ${contact.name}`;
  return (
    <li
      aria-label={contact.name}
      data-contact-id={contact.id}
      className={cn(card, "flex items-start gap-3 p-4", contact.is_primary && "border-primary")}
      style={contact.is_primary ? { backgroundColor: "color-mix(in srgb, var(--color-primary) 4%, var(--color-card))" } : undefined}
    >
      <span aria-hidden="true" className="flex h-10 w-10 shrink-0 items-center justify-center rounded-full bg-muted text-sm font-semibold text-foreground">
        {contactInitials(contact)}
      </span>
      <div className="min-w-0 flex-1 text-sm">
        <p className="flex flex-wrap items-center gap-1.5 font-medium text-foreground">
          <span className="min-w-0 truncate">{contact.name}</span>
          {contact.is_primary ? <ToneBadge size="xs" tone="sage" label={t("primaryChip")} /> : null}
          {hasPortal ? <ToneBadge size="xs" tone="dusty" icon={<Globe aria-hidden="true" className="h-3 w-3" />} label={t("portalChip")} withDot={false} /> : null}
          {twoFactor ? <ToneBadge size="xs" tone="sage" icon={<Shield aria-hidden="true" className="h-3 w-3" />} label={t("twoFactorChip")} withDot={false} /> : null}
        </p>
        {contact.job_title ? <p className="truncate text-muted-foreground">{contact.job_title}</p> : null}
        {contact.email || contact.phone ? (
          <p className="mt-0.5 flex flex-wrap items-center gap-x-3 gap-y-0.5 text-xs text-muted-foreground">
            {contact.email ? (
              <span className="inline-flex min-w-0 items-center gap-1">
                <Mail aria-hidden="true" className="h-3.5 w-3.5 shrink-0" />
                <span className="truncate">{contact.email}</span>
              </span>
            ) : null}
            {contact.phone ? (
              <span className="inline-flex items-center gap-1">
                <Phone aria-hidden="true" className="h-3.5 w-3.5 shrink-0" />
                {contact.phone}
              </span>
            ) : null}
          </p>
        ) : null}
      </div>
      {readOnly ? null : (
        <div className="flex shrink-0 gap-1">
          {twoFactor ? (
            <button type="button" className={iconButton} title={t("reset2faTitle")} aria-label={named(t("reset2faTitle"))} disabled={busy} onClick={onReset2FA}>
              <ShieldOff aria-hidden="true" className="h-3.5 w-3.5" />
            </button>
          ) : null}
          <button type="button" className={iconButton} title={t("editContact")} aria-label={named(t("editContact"))} disabled={busy} onClick={onEdit}>
            <Pencil aria-hidden="true" className="h-3.5 w-3.5" />
          </button>
          <button
            type="button"
            className={cn(iconButton, "hover:text-destructive")}
            title={t("deleteContact")}
            aria-label={named(t("deleteContact"))}
            disabled={busy}
            onClick={onDelete}
          >
            <X aria-hidden="true" className="h-3.5 w-3.5" />
          </button>
        </div>
      )}
    </li>
  );
}
