// Meetings: the occurrences the team member organises or attends, in every
// state the list shows — a stand-up running now past its planned end, a
// planning and a training ahead, a review that ended early with its minutes
// written, a sync that ended without minutes and one nobody started — and
// the sessions behind the started ones: read, ended and their minutes saved.
import { ok, refuse } from "../replies.mjs";

/**
 * @typedef {import("../area.mjs").Row} Row
 */

const MINUTE_MS = 60_000;
const DAY_MS = 86_400_000;

/** @param {number} n */
const oid = (n) => `64d${String(n).padStart(21, "0")}`;

/** @param {Date} now @param {Record<string, Row[]>} collections */
function demo(now, collections) {
  const names = new Map((collections.employees ?? []).map((e) => [String(e._id), String(e.name ?? "")]));
  /** @param {string} id */
  const person = (id) => ({ id, name: names.get(id) ?? id, kind: "human" });
  const ai = { id: "ai-scribe", name: "Orion Scribe", kind: "ai" };
  const guests = ["Mila Koleva", "Petar Angelov", "Dora Hristova", "Stefan Iliev"].map((name, i) => ({ id: `guest-${i + 1}`, name, kind: "human" }));
  const at = (/** @type {number} */ minutes) => new Date(Math.floor(now.getTime() / MINUTE_MS) * MINUTE_MS + minutes * MINUTE_MS).toISOString();
  /** @param {number} n @param {Row} fields */
  const meeting = (n, fields) => ({
    _id: oid(n),
    event_id: oid(n),
    occurrence_start: fields.start,
    type: "meeting",
    format: "discussion",
    recurring: false,
    organizer: person("emp-manager"),
    attendees: [person("emp-member")],
    session: null,
    observer_ids: [],
    ...fields,
  });
  /** @param {number} n @param {Row} fields @returns {Row} */
  const session = (n, fields) => ({ _id: oid(100 + n), status: "ended", has_minutes: false, ...fields });
  const live = session(1, { status: "live", started_at: at(-25), ended_at: null });
  const reviewed = session(2, { started_at: at(-DAY_MS / MINUTE_MS - 60), ended_at: at(-DAY_MS / MINUTE_MS - 30), has_minutes: true });
  const synced = session(3, { started_at: at(-3 * 1440), ended_at: at(-3 * 1440 + 50) });
  /** @param {Row} s */
  const brief = (s) => ({ id: s._id, status: s.status, has_minutes: s.has_minutes, started_at: s.started_at, ended_at: s.ended_at });
  return {
    "meeting-list": [
      meeting(1, {
        title: "Daily stand-up",
        format: "standup",
        start: at(-25),
        end: at(-10),
        recurring: true,
        recurrence_text: "Every weekday at 09:15",
        attendees: [person("emp-member"), person("emp-owner"), person("emp-secure"), ai, ...guests],
        session: brief(live),
      }),
      meeting(2, { title: "Sprint planning", format: "planning", start: at(26 * 60), end: at(27 * 60), attendees: [person("emp-member"), person("emp-owner")], recurring: true }),
      meeting(3, { title: "Accessibility workshop", type: "training", start: at(3 * 1440), end: at(3 * 1440 + 120), organizer: person("emp-owner"), attendees: [person("emp-member"), ai] }),
      meeting(4, {
        title: "Checkout design review",
        start: at(-1440 - 60),
        end: at(-1440 + 30),
        organizer: person("emp-member"),
        attendees: [person("emp-manager")],
        session: brief(reviewed),
      }),
      meeting(5, { title: "Partner sync", start: at(-3 * 1440), end: at(-3 * 1440 + 60), organizer: person("emp-owner"), session: brief(synced) }),
      meeting(6, { title: "Office hours", start: at(-70), end: at(-10), organizer: person("emp-owner"), attendees: [person("emp-member"), person("emp-manager")] }),
    ],
    "meeting-sessions": [
      { ...live, event_id: oid(1), title: "Daily stand-up", minutes: null },
      {
        ...reviewed,
        event_id: oid(4),
        title: "Checkout design review",
        minutes: {
          summary: "Walked through the checkout steps and agreed on the payment form.",
          decisions: ["Keep the address step on one page"],
          action_items: [{ text: "Draft the payment form states", assignee_employee_id: "emp-member" }],
          written_at: reviewed.ended_at,
        },
      },
      { ...synced, event_id: oid(5), title: "Partner sync", minutes: null },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const meetingsArea = {
  demo,

  routes(router, ctx) {
    // The occurrences starting inside the asked window, each with its
    // session's state as it stands now.
    router.get("/meetings", (req, res) => {
      const from = Date.parse(String(req.query.from ?? "")) || -Infinity;
      const to = Date.parse(String(req.query.to ?? "")) || Infinity;
      const sessions = new Map(ctx.rows("meeting-sessions").map((s) => [String(s._id), s]));
      const items = ctx
        .rows("meeting-list")
        .filter((m) => {
          const start = Date.parse(String(m.start));
          return start >= from && start <= to;
        })
        .map(({ _id, ...m }) => {
          const s = m.session ? sessions.get(String(m.session.id)) : null;
          return s ? { ...m, session: { id: String(s._id), status: s.status, has_minutes: Boolean(s.minutes), started_at: s.started_at, ended_at: s.ended_at } } : m;
        });
      return ok(res, items);
    });
    router.get("/meetings/session/:id", (req, res) => {
      const s = ctx.rows("meeting-sessions").find((row) => String(row._id) === req.params.id);
      return s ? ok(res, s) : refuse(res, 404, "Not found");
    });
    router.post("/meetings/session/:id/end", (req, res) => {
      const s = ctx.rows("meeting-sessions").find((row) => String(row._id) === req.params.id);
      if (!s) return refuse(res, 404, "Not found");
      if (s.status !== "ended") Object.assign(s, { status: "ended", ended_at: new Date(ctx.clock.now()).toISOString() });
      return ok(res, s);
    });
    router.put("/meetings/session/:id/minutes", (req, res) => {
      const s = ctx.rows("meeting-sessions").find((row) => String(row._id) === req.params.id);
      if (!s) return refuse(res, 404, "Not found");
      if (s.status !== "ended") return refuse(res, 409, "The meeting is still running");
      s.minutes = { ...req.body, written_at: new Date(ctx.clock.now()).toISOString() };
      s.has_minutes = true;
      return ok(res, s);
    });
  },
};
