// The company's classification rules: the demo's two rules, and the changes
// an editor makes to them. A pattern needs two characters after trimming, a
// known match type and label, and no other rule of the same match type with
// the same pattern; every change is pushed on the realtime channel as an
// invalidation of `classification-rules` to the whole company, as the
// service does, so that the timer windows push the new rules to their
// devices. Listing goes through the plain collection route (`active=true`
// keeps the active ones).
import { newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const MATCH_TYPES = new Set(["app", "title", "domain"]);
const LABELS = new Set(["productive", "idle"]);

/**
 * The refusal of a rule's fields, or null when they are sound.
 * @param {Row} rule @param {Row[]} others
 */
function refusalOf(rule, others) {
  if (typeof rule.pattern !== "string" || rule.pattern.trim().length < 2) return "pattern must be at least 2 characters";
  if (!MATCH_TYPES.has(rule.match_type)) return "match_type must be app, title or domain";
  if (!LABELS.has(rule.label)) return "label must be productive or idle";
  const same = others.some((o) => o.match_type === rule.match_type && String(o.pattern).toLowerCase() === rule.pattern.trim().toLowerCase());
  return same ? "A classification rule for this pattern already exists" : null;
}

/** @type {import("../area.mjs").Area} */
export const classificationArea = {
  demo() {
    return {
      "classification-rules": [
        { _id: "rule-1", pattern: "figma", match_type: "app", label: "productive", is_active: true },
        { _id: "rule-2", pattern: "youtube.com", match_type: "domain", label: "idle", is_active: true },
      ],
    };
  },

  routes(router, ctx) {
    const rules = () => ctx.rows("classification-rules");
    const changed = () => ctx.toCompany("invalidate", { domain: "classification-rules" });
    const stamp = () => new Date(ctx.clock.now()).toISOString();

    router.post("/classification-rules", (req, res) => {
      const body = req.body ?? {};
      const rule = { pattern: body.pattern, match_type: body.match_type, label: body.label, is_active: body.is_active !== false };
      const refusal = refusalOf(rule, rules());
      if (refusal) return refuse(res, refusal.includes("already exists") ? 409 : 400, refusal);
      const row = { ...rule, pattern: rule.pattern.trim(), _id: newId("rule"), created_at: stamp(), updated_at: stamp() };
      rules().push(row);
      changed();
      return ok(res, row, 201);
    });

    router.patch("/classification-rules/:id", (req, res) => {
      const row = rules().find((r) => rowId(r) === req.params.id);
      if (!row) return refuse(res, 404, "Classification rule not found");
      const next = { ...row, ...(req.body ?? {}) };
      const refusal = refusalOf(next, rules().filter((r) => r !== row));
      if (refusal) return refuse(res, refusal.includes("already exists") ? 409 : 400, refusal);
      Object.assign(row, next, { pattern: next.pattern.trim(), updated_at: stamp() });
      changed();
      return ok(res, row);
    });

    router.delete("/classification-rules/:id", (req, res) => {
      const list = rules();
      const at = list.findIndex((r) => rowId(r) === req.params.id);
      if (at < 0) return refuse(res, 404, "Classification rule not found");
      list.splice(at, 1);
      changed();
      return res.status(204).end();
    });
  },
};
