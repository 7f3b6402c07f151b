// What a contact may do in the client portal, and the draft of one contact
// as its form edits it. The primary contact always holds every right; an
// approval only counts while its resource is visible at all, so hiding the
// resource clears it. Pure.
import {
  DEFAULT_PORTAL_PERMISSIONS,
  PORTAL_RESOURCES,
  portalPermissionsOf,
  type ContactView,
  type PortalLevel,
  type PortalPermissions,
  type PortalResource,
} from "../detail/client-view";

export const PORTAL_PERMISSION_LEVELS: readonly PortalLevel[] = ["none", "view", "edit"];

// An ordinary contact: every resource editable but the service plan, no approvals.
export const PORTAL_PERMISSION_DEFAULTS: Readonly<PortalPermissions> = DEFAULT_PORTAL_PERMISSIONS;

export const PRIMARY_CONTACT_PORTAL_PERMISSIONS: Readonly<PortalPermissions> = {
  ...Object.fromEntries(PORTAL_RESOURCES.map((r) => [r, "edit"])),
  can_approve_projects: true,
  can_approve_changes: true,
} as PortalPermissions;

export const APPROVAL_RESOURCE = { can_approve_projects: "projects", can_approve_changes: "changes" } as const satisfies Record<string, PortalResource>;
export type ApprovalFlag = keyof typeof APPROVAL_RESOURCE;
export const APPROVAL_FLAGS = Object.keys(APPROVAL_RESOURCE) as ApprovalFlag[];

export type ContactFormState = {
  first_name: string;
  last_name: string;
  email: string;
  phone: string;
  job_title: string;
  is_primary: boolean;
  create_portal_user: boolean;
  portal_password: string;
  portal_permissions: PortalPermissions;
};

export const EMPTY_CONTACT_FORM: Readonly<ContactFormState> = Object.freeze({
  first_name: "",
  last_name: "",
  email: "",
  phone: "",
  job_title: "",
  is_primary: false,
  create_portal_user: false,
  portal_password: "",
  portal_permissions: PORTAL_PERMISSION_DEFAULTS,
});

// A fresh draft whose permissions no other draft shares.
export const emptyContactForm = (): ContactFormState => ({ ...EMPTY_CONTACT_FORM, portal_permissions: { ...PORTAL_PERMISSION_DEFAULTS } });

// The draft of a stored contact: the primary contact and a portal user keep
// their access ticked; missing permissions read as the defaults.
export function formOfContact(contact: ContactView, hasPortal: boolean): ContactFormState {
  return {
    first_name: contact.first_name,
    last_name: contact.last_name,
    email: contact.email,
    phone: contact.phone,
    job_title: contact.job_title,
    is_primary: contact.is_primary,
    create_portal_user: contact.is_primary || hasPortal,
    portal_password: "",
    portal_permissions: portalPermissionsOf(contact.permissions),
  };
}

// Making a contact primary gives it full access; undoing it takes the access
// box back off and leaves the rights as they were, except for a contact that
// already signs in to the portal (`keepAccess`): nothing here takes that away,
// so no box may look as if it did.
export function withPrimary(form: ContactFormState, primary: boolean, keepAccess = false): ContactFormState {
  if (!primary) return { ...form, is_primary: false, create_portal_user: keepAccess && form.create_portal_user };
  return { ...form, is_primary: true, create_portal_user: true, portal_permissions: { ...PRIMARY_CONTACT_PORTAL_PERMISSIONS } };
}

export function withLevel(form: ContactFormState, resource: PortalResource, level: PortalLevel): ContactFormState {
  const next: PortalPermissions = { ...form.portal_permissions, [resource]: level };
  if (level === "none") for (const flag of APPROVAL_FLAGS) if (APPROVAL_RESOURCE[flag] === resource) next[flag] = false;
  return { ...form, portal_permissions: next };
}

export function withApproval(form: ContactFormState, flag: ApprovalFlag, on: boolean): ContactFormState {
  if (on && !approvalAvailable(form.portal_permissions, flag)) return form;
  return { ...form, portal_permissions: { ...form.portal_permissions, [flag]: on } };
}

export const approvalAvailable = (permissions: PortalPermissions, flag: ApprovalFlag) => permissions[APPROVAL_RESOURCE[flag]] !== "none";

// Whether an approval box shows ticked: its flag on and its resource visible.
export const approvalGranted = (permissions: PortalPermissions, flag: ApprovalFlag) => permissions[flag] && approvalAvailable(permissions, flag);
