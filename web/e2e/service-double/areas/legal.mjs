// The legal side of the account: the document versions the service requires,
// what each employee accepted (everyone the current versions, unless a check
// puts older ones), the acceptance of new versions, the documents' texts, and
// the employer's workforce notices with who acknowledged which (none
// published unless a check puts some). Checks set a scenario with
// `PUT /__test/collections/legal-acceptances` or `.../workforce-notices`.
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

export const REQUIRED_VERSIONS = { tos: "v2.3", privacy: "v1.0", dpa: "v1.1" };

// What changed with each required version, for the re-acceptance prompt.
const CHANGELOG = [
  { doc: "tos", version: "v2.3", effective_date: "2026-12-01", summary: "Clearer rules on exporting workspace data and on account closure." },
  { doc: "dpa", version: "v1.1", effective_date: "2026-11-15", summary: "Two new sub-processors for e-mail delivery." },
];

const DOCUMENTS = {
  privacy: "# Privacy Policy\n\nWe collect only what the service needs to track your working time.\n\n## What we keep\n\n- your account details\n- hourly totals of your activity\n\nWrite to [privacy@corvane.example](mailto:privacy@corvane.example) with any request.",
  "ai-notice": "# Automated Processing Notice\n\nThe activity classifier runs **on your device**. Only category labels and hourly totals leave it.",
  "manual-time-entry": "# Manual Time Entry Notice\n\nEvery manual change is logged and marked *Edited*.",
  cookies: "# Cookie Policy\n\nThe desktop program keeps its settings in local storage on your computer.",
  eula: "# EULA — Client Applications\n\nYou may install the desktop program on the computers you use for work.",
};

/** @param {Row} row */
const idOf = (row) => String(row._id ?? row.id ?? "");

/** @type {import("../area.mjs").Area} */
export const legalArea = {
  demo(now, collections) {
    const acceptedAt = new Date(now.getTime() - 40 * 86_400_000).toISOString();
    return {
      "legal-acceptances": (collections.employees ?? []).map((e) => ({
        employee_id: idOf(e),
        tos_version: REQUIRED_VERSIONS.tos,
        privacy_version: REQUIRED_VERSIONS.privacy,
        dpa_version: REQUIRED_VERSIONS.dpa,
        accepted_at: acceptedAt,
      })),
      "workforce-notices": [],
      "workforce-notice-acks": [],
    };
  },

  routes(router, ctx) {
    /** @param {import("express").Request} req */
    const acceptanceOf = (req) => ctx.rows("legal-acceptances").find((a) => a.employee_id === ctx.employeeOf(req));

    /** @param {Row | undefined} accepted */
    const statusOf = (accepted) => {
      /** @type {Row} */
      const status = { last_accepted_at: accepted?.accepted_at ?? null };
      let stale = false;
      for (const [doc, required] of Object.entries(REQUIRED_VERSIONS)) {
        const version = accepted?.[`${doc}_version`] ?? null;
        status[`${doc}_version_accepted`] = version;
        status[`${doc}_version_required`] = required;
        status[`${doc}_version_latest`] = required;
        if (version !== required) stale = true;
      }
      status.requires_reacceptance = stale;
      status.changelog_since_accepted = CHANGELOG.filter((c) => accepted?.[`${c.doc}_version`] !== c.version);
      return status;
    };

    router.get("/auth/terms-status", (req, res) => ok(res, statusOf(acceptanceOf(req))));

    router.post("/auth/accept-terms", (req, res) => {
      const body = req.body ?? {};
      if (body.tos_accepted !== true || body.dpa_accepted !== true) return refuse(res, 422, "Both statements must be accepted");
      for (const [doc, required] of Object.entries(REQUIRED_VERSIONS)) {
        if (body[`${doc}_version`] !== required) return refuse(res, 409, `The ${doc} version ${String(body[`${doc}_version`])} is not the current one`);
      }
      const list = ctx.rows("legal-acceptances");
      const employeeId = ctx.employeeOf(req);
      const accepted = { employee_id: employeeId, tos_version: body.tos_version, privacy_version: body.privacy_version, dpa_version: body.dpa_version, aup_version: body.aup_version, accepted_at: new Date(ctx.clock.now()).toISOString() };
      const at = list.findIndex((a) => a.employee_id === employeeId);
      if (at >= 0) list[at] = accepted;
      else list.push(accepted);
      return ok(res, statusOf(accepted));
    });

    router.get("/legal/:slug", (req, res) => {
      const markdown = /** @type {Record<string, string>} */ (DOCUMENTS)[req.params.slug];
      return markdown ? ok(res, { markdown }) : refuse(res, 404, "No such document");
    });

    /** @param {import("express").Request} req */
    const noticesFor = (req) => {
      const employeeId = ctx.employeeOf(req);
      const acks = ctx.rows("workforce-notice-acks");
      return ctx.rows("workforce-notices").map((n) => ({
        id: idOf(n),
        title: n.title,
        version: n.version,
        body_markdown: n.body_markdown,
        requires_ack: n.requires_ack === true,
        acknowledged: acks.some((a) => a.notice_id === idOf(n) && a.employee_id === employeeId),
      }));
    };

    router.get("/workforce-notices/published", (req, res) => ok(res, noticesFor(req)));
    router.get("/workforce-notices/pending", (req, res) => ok(res, noticesFor(req).filter((n) => n.requires_ack && !n.acknowledged)));
    router.post("/workforce-notices/:id/acknowledge", (req, res) => {
      const notice = ctx.rows("workforce-notices").find((n) => idOf(n) === req.params.id);
      if (!notice) return refuse(res, 404, "Notice not found");
      const acks = ctx.rows("workforce-notice-acks");
      const employeeId = ctx.employeeOf(req);
      if (!acks.some((a) => a.notice_id === req.params.id && a.employee_id === employeeId)) {
        acks.push({ notice_id: req.params.id, employee_id: employeeId, at: new Date(ctx.clock.now()).toISOString() });
      }
      return ok(res, { acknowledged: true });
    });
  },
};
