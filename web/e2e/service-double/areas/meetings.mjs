// Meetings: the occurrences the team member organises or attends, in every
// state the list shows — a stand-up running now past its planned end, a
// planning and a training ahead, a review that ended early with its minutes
// written, a sync that ended without minutes and one nobody started — and
// the sessions behind the started ones: read, started, ended and their
// minutes saved. A live session has its conversation: its messages are read
// in pages newest first, a new one is pushed to the company as
// `chat-message`, and every start and end as `invalidate {domain:
// "meetings"}`. A meeting or training planned on the schedule (POST
// /events) is listed too, once per occurrence, for whoever organises or
// attends it, and can be started like the others; the schedule's own demo
// events are already stood for by the list above.
import { ok, refuse } from "../replies.mjs";
import { occurrences } from "./schedule.mjs";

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
  const live = session(1, { status: "live", started_at: at(-25), ended_at: null, conversation_id: "conv-standup" });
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
      { ...live, event_id: oid(1), occurrence_start: at(-25), title: "Daily stand-up", minutes: null },
      {
        ...reviewed,
        event_id: oid(4),
        occurrence_start: at(-1440 - 60),
        title: "Checkout design review",
        minutes: {
          summary: "Walked through the checkout steps and agreed on the payment form.",
          decisions: ["Keep the address step on one page"],
          action_items: [{ text: "Draft the payment form states", assignee_employee_id: "emp-member" }],
          written_at: reviewed.ended_at,
        },
      },
      { ...synced, event_id: oid(5), occurrence_start: at(-3 * 1440), title: "Partner sync", minutes: null },
    ],
    // The schedule's demo events the list above already stands for.
    "meeting-listed-events": (collections.events ?? []).map((e) => ({ _id: String(e._id) })),
    "meeting-messages": [
      { _id: oid(201), conversation_id: "conv-standup", author_kind: "employee", author_id: "emp-manager", author_employee_id: "emp-manager", author_name: person("emp-manager").name, body: "Morning all. Quick round: what's blocking you today?", created_at: at(-24) },
      { _id: oid(202), conversation_id: "conv-standup", author_kind: "ai", author_id: "ai-scribe", author_name: ai.name, body: "Noted. **Open items** from yesterday:\n- Checkout copy review\n- Payment form states", created_at: at(-23) },
      { _id: oid(203), conversation_id: "conv-standup", author_kind: "employee", author_id: "emp-owner", author_employee_id: "emp-owner", author_name: person("emp-owner").name, body: "Nothing blocking here.\nI'll review the copy after lunch.", created_at: at(-20) },
    ],
  };
}

let sequence = 0;
const newId = () => `64e${String(Date.now() % 1e9).padStart(12, "0")}${String((sequence += 1)).padStart(9, "0")}`;

const MEETING_TYPES = new Set(["meeting", "training"]);

/**
 * The occurrences of the meeting events planned on the schedule that start
 * inside the window and that `me` organises or attends, as list items.
 * @param {import("../area.mjs").AreaContext} ctx @param {string} me @param {number} from @param {number} to
 */
function plannedMeetings(ctx, me, from, to) {
  const listed = new Set([...ctx.rows("meeting-listed-events").map((e) => String(e._id)), ...ctx.rows("meeting-list").map((m) => String(m.event_id))]);
  const names = new Map(ctx.rows("employees").map((e) => [String(e._id), e]));
  /** @param {unknown} id */
  const person = (id) => {
    const e = names.get(String(id));
    return { id: String(id), name: String(e?.name ?? id), kind: e?.kind === "ai" ? "ai" : "human" };
  };
  // An open end reads a year ahead, so a repeating meeting stays finite.
  const day = (/** @type {number} */ ms) => new Date(Number.isFinite(ms) ? ms : ms < 0 ? 0 : ctx.clock.now() + 366 * DAY_MS).toISOString().slice(0, 10);
  /** @type {Row[]} */
  const items = [];
  for (const event of ctx.rows("events")) {
    const id = String(event._id);
    if (listed.has(id) || !MEETING_TYPES.has(String(event.type))) continue;
    const attendees = Array.isArray(event.attendee_ids) ? event.attendee_ids.map(String) : [];
    const organizer = String(event.organizer_id ?? event.user_id ?? "");
    if (organizer !== me && String(event.user_id ?? "") !== me && !attendees.includes(me)) continue;
    for (const occurrence of occurrencesOf(event, day(from - DAY_MS), day(to + DAY_MS))) {
      const start = Date.parse(occurrence.occurrence_start);
      if (start < from || start > to) continue;
      const session = ctx.rows("meeting-sessions").find((s) => String(s.event_id) === id && Date.parse(String(s.occurrence_start)) === start);
      items.push({
        event_id: id,
        occurrence_start: occurrence.occurrence_start,
        title: event.title ?? "",
        type: event.type,
        format: event.meeting_format ?? "discussion",
        start: occurrence.occurrence_start,
        end: new Date(start + occurrence.length).toISOString(),
        recurring: occurrence.recurring,
        organizer: person(organizer),
        attendees: attendees.filter((a) => a !== organizer).map(person),
        session: session ? { id: String(session._id), status: session.status, has_minutes: Boolean(session.minutes), started_at: session.started_at, ended_at: session.ended_at } : null,
        observer_ids: [],
      });
    }
  }
  return items;
}

/**
 * An event's occurrences between two days: the repeating ones by their rule,
 * a single event once. @param {Row} event @param {string} from @param {string} to
 */
function occurrencesOf(event, from, to) {
  const startMs = Date.parse(String(event.start_date ?? ""));
  if (!Number.isFinite(startMs)) return [];
  const length = Math.max(0, (Date.parse(String(event.end_date ?? "")) || startMs) - startMs);
  const rule = typeof event.recurrence === "object" && event.recurrence ? String(event.recurrence.rrule ?? "") : "";
  if (!rule) return [{ occurrence_start: new Date(startMs).toISOString(), length, recurring: false }];
  return occurrences(event, rule, from, to).map((o) => ({ occurrence_start: String(o.occurrence_start), length, recurring: true }));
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
      return ok(res, [...items, ...plannedMeetings(ctx, String(ctx.employeeOf(req) ?? ""), from, to)]);
    });
    router.get("/meetings/session/:id", (req, res) => {
      const s = ctx.rows("meeting-sessions").find((row) => String(row._id) === req.params.id);
      return s ? ok(res, s) : refuse(res, 404, "Not found");
    });
    // Starting an occurrence that already runs answers its session.
    router.post("/meetings/start", (req, res) => {
      const { event_id: eventId, occurrence_start: occurrenceStart } = req.body ?? {};
      const at = Date.parse(String(occurrenceStart ?? ""));
      const item =
        ctx.rows("meeting-list").find((m) => String(m.event_id) === String(eventId) && Date.parse(String(m.occurrence_start)) === at) ??
        plannedMeetings(ctx, String(ctx.employeeOf(req) ?? ""), at, at).find((m) => m.event_id === String(eventId));
      if (!item) return refuse(res, 404, "Not found");
      const sessions = ctx.rows("meeting-sessions");
      const running = item.session ? sessions.find((row) => String(row._id) === String(item.session.id)) : null;
      if (running) return ok(res, running);
      const now = new Date(ctx.clock.now()).toISOString();
      const s = { _id: newId(), event_id: item.event_id, occurrence_start: item.occurrence_start, title: item.title, status: "live", started_at: now, ended_at: null, conversation_id: `conv-${newId()}`, minutes: null, observer_ids: item.observer_ids ?? [] };
      sessions.push(s);
      item.session = { id: s._id, status: "live", has_minutes: false, started_at: now, ended_at: null };
      ctx.toCompany("invalidate", { domain: "meetings" });
      return ok(res, s);
    });
    router.post("/meetings/session/:id/end", (req, res) => {
      const s = ctx.rows("meeting-sessions").find((row) => String(row._id) === req.params.id);
      if (!s) return refuse(res, 404, "Not found");
      if (s.status !== "ended") Object.assign(s, { status: "ended", ended_at: new Date(ctx.clock.now()).toISOString() });
      ctx.toCompany("invalidate", { domain: "meetings" });
      return ok(res, s);
    });
    // Newest first in pages: `before` names the oldest message already read.
    router.get("/meetings/session/:id/messages", (req, res) => {
      const s = ctx.rows("meeting-sessions").find((row) => String(row._id) === req.params.id);
      if (!s) return refuse(res, 404, "Not found");
      const limit = Math.min(100, Math.max(1, Number(req.query.limit) || 50));
      const all = ctx
        .rows("meeting-messages")
        .filter((m) => m.conversation_id === s.conversation_id)
        .sort((a, b) => Date.parse(a.created_at) - Date.parse(b.created_at));
      const before = req.query.before ? all.findIndex((m) => String(m._id) === String(req.query.before)) : -1;
      const older = before >= 0 ? all.slice(0, before) : all;
      const data = older.slice(Math.max(0, older.length - limit));
      return ok(res, { data, has_more: older.length > data.length });
    });
    router.post("/meetings/session/:id/messages", (req, res) => {
      const s = ctx.rows("meeting-sessions").find((row) => String(row._id) === req.params.id);
      if (!s) return refuse(res, 404, "Not found");
      if (s.status !== "live") return refuse(res, 409, "The meeting has ended");
      const body = typeof req.body?.body === "string" ? req.body.body.trim() : "";
      if (!body || body.length > 4000) return refuse(res, 400, "A message of 1 to 4000 characters is required");
      const me = ctx.me(req);
      const id = String(me?._id ?? ctx.employeeOf(req) ?? "");
      const message = { _id: newId(), conversation_id: s.conversation_id, author_kind: "employee", author_id: id, author_employee_id: id, author_name: me?.name ?? "", body, created_at: new Date(ctx.clock.now()).toISOString() };
      ctx.rows("meeting-messages").push(message);
      ctx.toCompany("chat-message", { message });
      return ok(res, message);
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
