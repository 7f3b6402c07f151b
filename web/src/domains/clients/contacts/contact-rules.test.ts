import { describe, expect, it } from "vitest";

import { contactView } from "../detail/client-view";
import { contactInitials, portalUserOf, portalUsersOf, visibleContacts } from "./contact-list";
import { contactCreateBody, contactRequiredMissing, contactUpdateBody, inviteBody, inviteOutcome, wantsPortalStep } from "./contact-requests";
import {
  emptyContactForm,
  formOfContact,
  PRIMARY_CONTACT_PORTAL_PERMISSIONS,
  approvalGranted,
  withApproval,
  withLevel,
  withPrimary,
  type ContactFormState,
} from "./portal-permissions";

const form = (over: Partial<ContactFormState> = {}): ContactFormState => ({
  ...emptyContactForm(),
  first_name: "Iva",
  last_name: "Petrova",
  email: "iva@quill.example",
  ...over,
});

describe("the contact's form rules", () => {
  it("making a contact primary grants full access; undoing it unticks access and keeps the rights", () => {
    const primary = withPrimary(form(), true);
    expect(primary).toMatchObject({ is_primary: true, create_portal_user: true, portal_permissions: PRIMARY_CONTACT_PORTAL_PERMISSIONS });
    expect(primary.portal_permissions).not.toBe(PRIMARY_CONTACT_PORTAL_PERMISSIONS);
    const undone = withPrimary(primary, false);
    expect(undone).toMatchObject({ is_primary: false, create_portal_user: false, portal_permissions: PRIMARY_CONTACT_PORTAL_PERMISSIONS });
    // A contact that already signs in keeps the box ticked: unticking would not revoke anything.
    expect(withPrimary(primary, false, true)).toMatchObject({ is_primary: false, create_portal_user: true });
  });

  it("hiding a resource clears its approval, and showing it again does not bring the approval back", () => {
    const approving = withApproval(form(), "can_approve_changes", true);
    const hidden = withLevel(approving, "changes", "none");
    expect(hidden.portal_permissions.can_approve_changes).toBe(false);
    expect(withApproval(hidden, "can_approve_changes", true).portal_permissions.can_approve_changes).toBe(false);
    const shown = withLevel(hidden, "changes", "view");
    expect(approvalGranted(shown.portal_permissions, "can_approve_changes")).toBe(false);
    expect(withLevel(approving, "projects", "none").portal_permissions.can_approve_changes).toBe(true);
  });

  it("a stored contact without permissions fills the defaults; a portal user or the primary keeps access ticked", () => {
    const plain = contactView({ _id: "k1", name: "Boris Marinov", email: "b@quill.example" });
    expect(formOfContact(plain, false)).toEqual({
      first_name: "Boris",
      last_name: "Marinov",
      email: "b@quill.example",
      phone: "",
      job_title: "",
      is_primary: false,
      create_portal_user: false,
      portal_password: "",
      portal_permissions: {
        projects: "edit",
        incidents: "edit",
        changes: "edit",
        invoices: "edit",
        contacts: "edit",
        service_plan: "view",
        company_profile: "edit",
        can_approve_projects: false,
        can_approve_changes: false,
      },
    });
    expect(formOfContact(plain, true).create_portal_user).toBe(true);
    expect(formOfContact({ ...plain, is_primary: true }, false).create_portal_user).toBe(true);
  });
});

describe("what saving a contact sends", () => {
  it.each([
    { name: "blank first name", over: { first_name: "   " }, missing: true },
    { name: "empty e-mail", over: { email: "" }, missing: true },
    { name: "blank e-mail", over: { email: "  " }, missing: true },
    { name: "no last name", over: { last_name: "" }, missing: false },
  ])("required fields: $name", ({ over, missing }) => {
    expect(contactRequiredMissing(form(over))).toBe(missing);
  });

  it("the contact goes as typed, with its rights only when access is ticked", () => {
    const typed = form({ first_name: " Iva", phone: "", job_title: "Editor" });
    expect(contactCreateBody(typed, "client-quill")).toEqual({
      client_id: "client-quill",
      first_name: " Iva",
      last_name: "Petrova",
      email: "iva@quill.example",
      phone: "",
      title: "Editor",
      is_primary: false,
    });
    const granted = { ...typed, create_portal_user: true };
    expect(contactUpdateBody(granted)).toEqual({ ...contactCreateBody(typed, "x"), client_id: undefined, permissions: granted.portal_permissions });
    expect("client_id" in contactUpdateBody(granted)).toBe(false);
  });

  it("the invitation carries a trimmed password only when one was typed, and phone and title only when given", () => {
    const granted = form({ create_portal_user: true, portal_password: "  s3cret!  ", last_name: "" });
    expect(inviteBody(granted, "client-quill")).toEqual({
      email: "iva@quill.example",
      password: "s3cret!",
      name: "Iva",
      client_id: "client-quill",
      permissions: granted.portal_permissions,
    });
    const blank = inviteBody({ ...granted, portal_password: "   ", last_name: "Petrova", phone: "+359 2 1", job_title: "Editor" }, "c");
    expect(blank).toEqual({ email: "iva@quill.example", name: "Iva Petrova", client_id: "c", phone: "+359 2 1", title: "Editor", permissions: granted.portal_permissions });
  });

  it.each([
    { name: "access not ticked", over: { create_portal_user: false }, step: false },
    { name: "ticked without e-mail", over: { create_portal_user: true, email: " " }, step: false },
    { name: "ticked with e-mail", over: { create_portal_user: true }, step: true },
  ])("the portal step runs: $name", ({ over, step }) => {
    expect(wantsPortalStep(form(over))).toBe(step);
  });

  it.each([
    { had: true, password: "typed", outcome: "updated" },
    { had: true, password: "", outcome: "updated" },
    { had: false, password: " typed ", outcome: "credentials" },
    { had: false, password: "   ", outcome: "emailed" },
  ] as const)("a successful invitation (portal user before: $had, password '$password') ends as $outcome", ({ had, password, outcome }) => {
    expect(inviteOutcome(had, password)).toBe(outcome);
  });
});

describe("the contacts tab's lists", () => {
  const users = portalUsersOf([{ _id: "p1", email: "IVA@Quill.example", totp_enabled: true }, { id: "p2", email: "b@quill.example" }]);

  it("finds the portal user of an e-mail whatever its case; an empty e-mail has none", () => {
    expect(portalUserOf("iva@quill.EXAMPLE", users)).toEqual({ _id: "p1", email: "IVA@Quill.example", totp_enabled: true });
    expect(portalUserOf("b@quill.example", users)).toEqual({ _id: "p2", email: "b@quill.example", totp_enabled: false });
    expect(portalUserOf("", users)).toBeUndefined();
    expect(portalUserOf("nobody@quill.example", users)).toBeUndefined();
  });

  it("a search in capitals matches a job title in lower case; a blank search shows all", () => {
    const contacts = [
      contactView({ _id: "a", name: "Iva Petrova", email: "iva@quill.example", title: "managing editor" }),
      contactView({ _id: "b", name: "Boris Marinov", email: "boris@quill.example" }),
    ];
    expect(visibleContacts(contacts, "  EDITOR ").map((c) => c.id)).toEqual(["a"]);
    expect(visibleContacts(contacts, "BORIS@").map((c) => c.id)).toEqual(["b"]);
    expect(visibleContacts(contacts, "  ")).toEqual(contacts);
  });

  it.each([
    { contact: { first_name: "iva", last_name: "petrova", name: "" }, initials: "IP" },
    { contact: { first_name: "Iva", last_name: "", name: "Iva Petrova" }, initials: "I" },
    { contact: { first_name: "", last_name: "", name: "radost  ilieva kaneva" }, initials: "RI" },
    { contact: { first_name: "", last_name: "", name: "  " }, initials: "?" },
    { contact: { first_name: "", last_name: "", name: "ивайло" }, initials: "И" },
  ])("contactInitials of $contact is $initials", ({ contact, initials }) => {
    expect(contactInitials(contact)).toBe(initials);
  });
});
