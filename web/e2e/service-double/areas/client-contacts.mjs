// One client's contacts and their client-portal access, for the contacts
// tab: Quill & Co with its primary contact on the portal with two-factor
// sign-in, a portal user without it whose stored rights are partial, a
// contact without an e-mail and one reached by phone only. Changing and
// deleting a contact and resetting a portal user's two-factor sign-in need
// the edit right on managing clients, as creating and inviting do
// (areas/clients.mjs). Deleting a contact leaves its portal user; resetting
// two-factor turns it off for that user.
import { rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";
import { mayEditClients } from "./clients.mjs";

const FULL = { projects: "edit", incidents: "edit", changes: "edit", invoices: "edit", contacts: "edit", service_plan: "edit", company_profile: "edit", can_approve_projects: true, can_approve_changes: true };

/** @type {import("../area.mjs").Area} */
export const clientContactsArea = {
  demo(_now, collections) {
    return {
      "client-contacts": [
        ...(collections["client-contacts"] ?? []),
        { _id: "contact-iva", client_id: "client-quill", first_name: "Iva", last_name: "Petrova", email: "iva@quill.example", phone: "+359 2 555 0100", title: "Managing editor", is_primary: true, permissions: FULL },
        { _id: "contact-boris", client_id: "client-quill", first_name: "Boris", last_name: "Marinov", email: "Boris.Marinov@quill.example", title: "Rights and licensing", is_primary: false, permissions: { projects: "view", changes: "view", invoices: "none" } },
        { _id: "contact-rada", client_id: "client-quill", first_name: "Rada", last_name: "Ilieva", email: "", phone: "+359 88 555 0102", title: "proofreader", is_primary: false },
      ],
      "portal-access": [
        ...(collections["portal-access"] ?? []),
        { _id: "portal-iva", client_id: "client-quill", email: "iva@quill.example", name: "Iva Petrova", totp_enabled: true, permissions: FULL },
        { _id: "portal-boris", client_id: "client-quill", email: "boris.marinov@quill.example", name: "Boris Marinov", totp_enabled: false, permissions: { projects: "view", changes: "view", invoices: "none" } },
      ],
    };
  },

  routes(router, ctx) {
    const stamp = () => new Date(ctx.clock.now()).toISOString();
    /** @param {import("express").Request} req */
    const mayManage = (req) => mayEditClients(ctx.me(req));
    const contacts = () => ctx.rows("client-contacts");

    router.patch("/client-contacts/:id", (req, res) => {
      if (!mayManage(req)) return refuse(res, 403, "You may not change client contacts", "FORBIDDEN");
      const contact = contacts().find((c) => rowId(c) === req.params.id);
      if (!contact) return refuse(res, 404, "Not found");
      const { client_id: _moved, _id: _renamed, ...changes } = req.body ?? {};
      Object.assign(contact, changes, { updated_at: stamp() });
      ctx.toCompany("invalidate", { domain: "clients" });
      return ok(res, contact);
    });
    router.delete("/client-contacts/:id", (req, res) => {
      if (!mayManage(req)) return refuse(res, 403, "You may not delete client contacts", "FORBIDDEN");
      const list = contacts();
      const at = list.findIndex((c) => rowId(c) === req.params.id);
      if (at < 0) return refuse(res, 404, "Not found");
      list.splice(at, 1);
      ctx.toCompany("invalidate", { domain: "clients" });
      return res.status(204).end();
    });
    router.post("/portal-access/:id/reset-2fa", (req, res) => {
      if (!mayManage(req)) return refuse(res, 403, "You may not reset portal sign-ins", "FORBIDDEN");
      const user = ctx.rows("portal-access").find((u) => rowId(u) === req.params.id);
      if (!user) return refuse(res, 404, "Not found");
      user.totp_enabled = false;
      return ok(res, { _id: rowId(user), totp_enabled: false });
    });
  },
};
