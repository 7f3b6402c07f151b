// What saving a contact sends: the contact record first, then, with portal
// access ticked, the portal invitation (which also updates the portal user
// that already has the e-mail); and which message ends it. Pure.
import type { ContactFormState } from "./portal-permissions";

// A contact needs a first name and an e-mail before anything is sent.
export const contactRequiredMissing = (form: ContactFormState) => form.first_name.trim() === "" || form.email.trim() === "";

// The texts go as typed (empty ones too); the rights only with access ticked.
export function contactUpdateBody(form: ContactFormState) {
  return {
    first_name: form.first_name,
    last_name: form.last_name,
    email: form.email,
    phone: form.phone,
    title: form.job_title,
    is_primary: form.is_primary,
    ...(form.create_portal_user ? { permissions: form.portal_permissions } : {}),
  };
}

export const contactCreateBody = (form: ContactFormState, clientId: string) => ({ client_id: clientId, ...contactUpdateBody(form) });

export const wantsPortalStep = (form: ContactFormState) => form.create_portal_user && form.email.trim() !== "";

// A blank password asks the service to e-mail a link that sets one.
export function inviteBody(form: ContactFormState, clientId: string) {
  const password = form.portal_password.trim();
  return {
    email: form.email,
    ...(password ? { password } : {}),
    name: [form.first_name, form.last_name].filter((part) => part !== "").join(" "),
    client_id: clientId,
    ...(form.phone ? { phone: form.phone } : {}),
    ...(form.job_title ? { title: form.job_title } : {}),
    permissions: form.portal_permissions,
  };
}

// How a successful invitation ends: an existing portal user was only
// updated (the contact's own toast says it), a typed password is handed over
// once in the credentials dialog, else the service e-mailed a link.
export type InviteOutcome = "updated" | "credentials" | "emailed";

export function inviteOutcome(hadPortalUser: boolean, password: string): InviteOutcome {
  if (hadPortalUser) return "updated";
  return password.trim() !== "" ? "credentials" : "emailed";
}
