// Chat: the company's conversations with its clients, between staff and
// with AI employees, and the AI employees' own records and templates.
//
// Harbor Foods' client chat holds 120 messages over three days (so the view
// pages back twice) and an internal note; a group with Harbor Foods, an
// internal chat, a direct message between Elena and Ana, a thread with the
// AI employee Orion whose last reply carries a `javascript:` link, and the
// Product team's AI thread. A conversation is seen by its staff
// participants; owners and admins (levels 1 and 2) see every client and
// group chat as well. Lists come in pages of 100 (`kind` all, client, group
// or private; `search` over titles, client and participant names), messages
// newest first in pages by `before`. Only the author edits a message; the
// author or a level 1-2 user in a client or group chat deletes it, except a
// message or a conversation title marked #keep, which is refused. Each new
// message goes out as `chat-message {message}`, each change as
// `chat-message-updated {message}`; every change of a conversation as
// `invalidate {domain: "chat"}`.
import { idText, newId } from "../records.mjs";
import { AI_DEV, AI_LEAD } from "./approvals-demo.mjs";
import { ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const PRIVATE = new Set(["internal", "dm", "war_room", "ai", "ai_team"]);
/** @type {Record<string, string>} */
const HANDLES = { [AI_LEAD]: "orion", [AI_DEV]: "vega" };

/** @param {Row} e */
const staff = (e) => ({ kind: "employee", employee_id: idText(e._id), name: e.name, role_label: "Team member", ...(e.kind === "ai" ? { ai: aiOf(e) } : {}) });
/** @param {Row} e */
const aiOf = (e) => ({ handle: e.ai?.handle, is_active: e.status?.is_active !== false, state: e.ai?.state, session_reason: e.ai?.session_reason ?? null });

/** @param {Date} now @param {Record<string, Row[]>} collections */
function demo(now, collections) {
  const employees = collections.employees ?? [];
  for (const e of employees) {
    if (e.kind === "ai" && e.ai && !e.ai.handle) e.ai = Object.assign({ ...e.ai }, { handle: HANDLES[idText(e._id)] ?? idText(e._id), session_reason: "chat", tier: "mid", template_key: "team_coordinator", monthly_cap_cents: 64900 });
  }
  const by = (/** @type {string} */ id) => employees.find((e) => idText(e._id) === id) ?? { _id: id, name: id };
  const at = (/** @type {number} */ minutesAgo) => new Date(now.getTime() - minutesAgo * 60_000).toISOString();
  /** @type {Row[]} */
  const messages = [];
  /** @param {string} conv @param {Row} author @param {string} body @param {number} minutesAgo @param {Row} [extra] */
  const say = (conv, author, body, minutesAgo, extra = {}) => {
    const isContact = author.kind === "contact";
    messages.push({
      _id: newId("msg"), conversation_id: conv, body, created_at: at(minutesAgo), reactions: [],
      author_kind: isContact ? "client" : author.kind === "ai" ? "ai" : "employee",
      author_id: isContact ? `user-${author._id}` : `user-${idText(author._id)}`,
      author_employee_id: isContact ? undefined : idText(author._id),
      author_name: author.name,
      ...extra,
    });
  };
  const owner = by("emp-owner"), manager = by("emp-manager"), member = by("emp-member"), orion = by(AI_LEAD), vega = by(AI_DEV);
  const maria = { _id: "contact-maria", kind: "contact", name: "Maria Georgieva" };
  for (let i = 0; i < 120; i += 1) {
    const author = i % 3 === 0 ? maria : i % 3 === 1 ? manager : owner;
    say("conv-harbor", author, `Checkout update ${i + 1}`, (120 - i) * 40);
  }
  say("conv-harbor", manager, "Margins look thin on the spring order.", 20, { type: "internal" });
  say("conv-group", manager, "Kick-off notes are in the project.", 300);
  say("conv-internal", owner, "Budget review on Friday.", 90);
  say("conv-dm", owner, "Can you look at the new logo?", 30);
  say("conv-ai", owner, "Summarise the spring campaign.", 60);
  say("conv-ai", orion, "Here is the summary. [Open the report](javascript:alert(1)) or [the plan](https://plans.example/spring).", 58);
  say("conv-ai-team", manager, "@vega please check the checkout tests.", 120);

  const contact = (/** @type {Row} */ c) => ({ kind: "contact", contact_id: c._id, name: c.name, role_label: "Client contact" });
  const conversations = [
    { _id: "conv-harbor", kind: "client", client_id: "client-harbor", client_name: "Harbor Foods", participants: [staff(owner), { ...staff(manager), role_label: "Account manager" }, contact(maria)] },
    { _id: "conv-group", kind: "group", title: "Spring relaunch", client_id: "client-harbor", client_name: "Harbor Foods", participants: [staff(owner), staff(manager), staff(member), contact(maria)] },
    { _id: "conv-internal", kind: "internal", title: "Leadership", participants: [staff(owner), staff(manager)] },
    { _id: "conv-dm", kind: "dm", participants: [staff(owner), staff(member)] },
    { _id: "conv-ai", kind: "ai", participants: [staff(owner), staff(orion)] },
    { _id: "conv-ai-team", kind: "ai_team", title: "Product AI thread", ai_team_id: "team-product", participants: [staff(manager), staff(vega), staff(orion)] },
  ].map((c) => ({ ...c, created_at: at(7 * 24 * 60), reads: { "emp-owner": at(100) } }));
  return { "chat-conversations": conversations, "chat-messages": messages };
}

/** @param {Row} me */
const level = (me) => Number(me?.access_level ?? 5);

/** @param {Row} c @param {Row | undefined} me */
function sees(c, me) {
  if (!me) return false;
  const id = idText(me._id);
  if ((c.participants ?? []).some((/** @type {Row} */ p) => p.kind === "employee" && idText(p.employee_id) === id)) return true;
  return level(me) <= 2 && (c.kind === "client" || c.kind === "group");
}

/** @param {import("../area.mjs").AreaContext} ctx @param {Row} c @param {Row | undefined} me */
function shown(ctx, c, me) {
  const all = ctx.rows("chat-messages").filter((m) => m.conversation_id === c._id);
  const last = all.reduce((/** @type {Row | null} */ a, m) => (!a || m.created_at > a.created_at ? m : a), null);
  const read = c.reads?.[idText(me?._id)] ?? "";
  const unread = all.filter((m) => !m.deleted_at && m.created_at > read && idText(m.author_employee_id) !== idText(me?._id)).length;
  const { reads: _reads, ...rest } = c;
  return {
    ...rest,
    unread_count: unread,
    last_message_at: last?.created_at ?? null,
    last_message: last ? { type: last.type, author_name: last.author_name, body_preview: last.deleted_at ? "" : String(last.body ?? "").slice(0, 120) } : null,
  };
}

/** @param {string | undefined} kind @param {Row} c */
function inTab(kind, c) {
  if (!kind || kind === "all") return true;
  if (kind === "private") return PRIVATE.has(c.kind);
  return c.kind === kind;
}

/** @type {import("../area.mjs").Area} */
export const chatArea = {
  demo,

  routes(router, ctx) {
    const now = () => new Date(ctx.clock.now()).toISOString();
    const conversations = () => ctx.rows("chat-conversations");
    /** @param {import("express").Request} req @param {import("express").Response} res */
    const visible = (req, res) => {
      const c = conversations().find((row) => row._id === req.params.id);
      if (!c || !sees(c, ctx.me(req))) {
        refuse(res, 404, "Conversation not found");
        return null;
      }
      return c;
    };
    /** @param {Row} c @param {Row} body */
    const create = (c, body) => {
      const row = { _id: newId("conv"), created_at: now(), reads: {}, ...body };
      conversations().push(row);
      ctx.toCompany("invalidate", { domain: "chat" });
      return row;
    };
    const changed = () => ctx.toCompany("invalidate", { domain: "chat" });

    router.get("/chat/conversations", (req, res) => {
      const me = ctx.me(req);
      const search = String(req.query.search ?? "").trim().toLowerCase();
      const list = conversations()
        .filter((c) => sees(c, me) && inTab(String(req.query.kind ?? "all"), c))
        .filter((c) => !search || [c.title, c.client_name, ...(c.participants ?? []).map((/** @type {Row} */ p) => p.name)].some((t) => String(t ?? "").toLowerCase().includes(search)))
        .map((c) => shown(ctx, c, me))
        .sort((a, b) => String(b.last_message_at ?? "").localeCompare(String(a.last_message_at ?? "")));
      return ok(res, page(list, { ...req.query, limit: Math.min(100, Number(req.query.limit) || 100) }));
    });
    router.get("/chat/conversations/:id", (req, res) => {
      const c = visible(req, res);
      return c ? ok(res, shown(ctx, c, ctx.me(req))) : undefined;
    });
    router.patch("/chat/conversations/:id", (req, res) => {
      const c = visible(req, res);
      if (!c) return undefined;
      if (["dm", "war_room", "ai_team"].includes(c.kind)) return refuse(res, 400, "This conversation cannot be renamed");
      const title = typeof req.body?.title === "string" ? req.body.title.trim().slice(0, 120) : "";
      if (title) c.title = title;
      else delete c.title;
      changed();
      return ok(res, shown(ctx, c, ctx.me(req)));
    });
    router.delete("/chat/conversations/:id", (req, res) => {
      const c = visible(req, res);
      if (!c) return undefined;
      if (["client", "war_room", "ai_team"].includes(c.kind)) return refuse(res, 400, "This conversation cannot be deleted");
      if (String(c.title ?? "").includes("#keep")) return refuse(res, 400, "Conversations marked #keep stay on record");
      conversations().splice(conversations().indexOf(c), 1);
      changed();
      return res.status(204).end();
    });
    router.get("/chat/conversations/:id/messages", (req, res) => {
      const c = visible(req, res);
      if (!c) return undefined;
      const limit = Math.min(100, Math.max(1, Number(req.query.limit) || 50));
      const all = ctx.rows("chat-messages").filter((m) => m.conversation_id === c._id).sort((a, b) => a.created_at.localeCompare(b.created_at));
      const before = req.query.before ? all.findIndex((m) => m._id === String(req.query.before)) : -1;
      const older = before >= 0 ? all.slice(0, before) : all;
      const data = older.slice(Math.max(0, older.length - limit));
      return ok(res, { data, has_more: older.length > data.length });
    });
    router.post("/chat/conversations/:id/messages", (req, res) => {
      const c = visible(req, res);
      if (!c) return undefined;
      const body = typeof req.body?.body === "string" ? req.body.body.trim() : "";
      if (!body || body.length > 4000) return refuse(res, 400, "A message of 1 to 4000 characters is required");
      if (body.includes("#refuse")) return refuse(res, 400, "Messages with #refuse are not accepted here");
      const me = ctx.me(req) ?? {};
      const internal = req.body?.visibility === "internal" && !PRIVATE.has(c.kind);
      const message = {
        _id: newId("msg"), conversation_id: c._id, author_kind: "employee", author_id: String(me.platform_user_id ?? `user-${idText(me._id)}`),
        author_employee_id: idText(me._id), author_name: me.name ?? "", body, reactions: [], created_at: now(), ...(internal ? { type: "internal" } : {}),
      };
      ctx.rows("chat-messages").push(message);
      (c.reads ??= {})[idText(me._id)] = message.created_at;
      ctx.toCompany("chat-message", { message });
      return ok(res, message, 201);
    });
    /** @param {import("express").Request} req @param {import("express").Response} res */
    const messageOf = (req, res) => {
      const c = visible(req, res);
      if (!c) return null;
      const m = ctx.rows("chat-messages").find((row) => row._id === req.params.messageId && row.conversation_id === c._id);
      if (!m) {
        refuse(res, 404, "Message not found");
        return null;
      }
      return { c, m };
    };
    router.patch("/chat/conversations/:id/messages/:messageId", (req, res) => {
      const found = messageOf(req, res);
      if (!found) return undefined;
      const { m } = found;
      if (idText(m.author_employee_id) !== ctx.employeeOf(req) || m.author_kind !== "employee") return refuse(res, 403, "Only the author edits a message");
      if (m.deleted_at) return refuse(res, 400, "The message was deleted");
      const body = typeof req.body?.body === "string" ? req.body.body.trim() : "";
      if (!body || body.length > 4000) return refuse(res, 400, "A message of 1 to 4000 characters is required");
      Object.assign(m, { body, edited_at: now() });
      ctx.toCompany("chat-message-updated", { message: m });
      return ok(res, m);
    });
    router.delete("/chat/conversations/:id/messages/:messageId", (req, res) => {
      const found = messageOf(req, res);
      if (!found) return undefined;
      const { c, m } = found;
      const own = idText(m.author_employee_id) === ctx.employeeOf(req) && m.author_kind === "employee";
      const moderator = level(ctx.me(req) ?? {}) <= 2 && (c.kind === "client" || c.kind === "group");
      if (!own && !moderator) return refuse(res, 403, "You may delete only your own messages");
      if (String(m.body ?? "").includes("#keep")) return refuse(res, 400, "Messages marked #keep stay on record");
      Object.assign(m, { body: "", deleted_at: now(), reactions: [] });
      ctx.toCompany("chat-message-updated", { message: m });
      return ok(res, m);
    });
    router.post("/chat/conversations/:id/messages/:messageId/reactions", (req, res) => {
      const found = messageOf(req, res);
      if (!found) return undefined;
      const { m } = found;
      const emoji = String(req.body?.emoji ?? "");
      if (!emoji || m.deleted_at) return refuse(res, 400, "This message takes no reactions");
      const me = ctx.me(req) ?? {};
      const reactor = String(me.platform_user_id ?? `user-${idText(me._id)}`);
      const list = /** @type {Row[]} */ (m.reactions ??= []);
      const at = list.findIndex((r) => r.emoji === emoji && r.reactor_id === reactor);
      if (at >= 0) list.splice(at, 1);
      else list.push({ emoji, reactor_id: reactor, reactor_name: me.name });
      ctx.toCompany("chat-message-updated", { message: m });
      return ok(res, m);
    });
    router.post("/chat/conversations/:id/read", (req, res) => {
      const c = visible(req, res);
      if (!c) return undefined;
      (c.reads ??= {})[String(ctx.employeeOf(req))] = now();
      return ok(res, { ok: true });
    });
    router.patch("/chat/conversations/:id/participants", (req, res) => {
      const c = visible(req, res);
      if (!c) return undefined;
      const body = req.body ?? {};
      const employees = ctx.rows("employees");
      const contacts = ctx.rows("client-contacts");
      const staffEditable = c.kind === "group" || c.kind === "internal";
      const participants = /** @type {Row[]} */ (c.participants ??= []);
      const ids = (/** @type {unknown} */ list) => (Array.isArray(list) ? list.map(String) : []);
      const self = String(ctx.employeeOf(req));
      const removingOnlySelf = ids(body.remove_employee_ids).length === 1 && ids(body.remove_employee_ids)[0] === self;
      if (!staffEditable && !(c.kind === "group" && (body.add_contact_ids || body.remove_contact_ids))) return refuse(res, 400, "Participants of this conversation follow its kind");
      for (const id of ids(body.add_employee_ids)) {
        const e = employees.find((row) => idText(row._id) === id);
        if (!e) return refuse(res, 400, "Unknown employee");
        if (!participants.some((p) => p.kind === "employee" && idText(p.employee_id) === id)) participants.push(staff(e));
      }
      if (ids(body.remove_employee_ids).length && !removingOnlySelf && participants.filter((p) => p.kind === "employee").length <= 1) return refuse(res, 400, "A conversation keeps at least one staff member");
      c.participants = participants.filter((p) => !(p.kind === "employee" && ids(body.remove_employee_ids).includes(idText(p.employee_id))));
      if (c.kind === "group") {
        for (const id of ids(body.add_contact_ids)) {
          const k = contacts.find((row) => row._id === id && row.client_id === c.client_id);
          if (!k) return refuse(res, 400, "That contact is not one of this client's");
          if (!c.participants.some((/** @type {Row} */ p) => p.contact_id === id)) c.participants.push({ kind: "contact", contact_id: id, name: [k.first_name, k.last_name].filter(Boolean).join(" ") || k.name, role_label: "Client contact" });
        }
        c.participants = c.participants.filter((/** @type {Row} */ p) => !(p.kind === "contact" && ids(body.remove_contact_ids).includes(String(p.contact_id))));
      }
      changed();
      return ok(res, shown(ctx, c, ctx.me(req)));
    });

    const clientName = (/** @type {unknown} */ id) => ctx.rows("clients").find((row) => row._id === id)?.name;
    const employee = (/** @type {unknown} */ id) => ctx.rows("employees").find((row) => idText(row._id) === String(id ?? ""));
    router.post("/chat/conversations", (req, res) => {
      const clientId = req.body?.client_id;
      const name = clientName(clientId);
      if (!name) return refuse(res, 400, "Unknown client");
      const existing = conversations().find((c) => c.kind === "client" && c.client_id === clientId);
      const me = ctx.me(req);
      if (existing) {
        if (me && !existing.participants.some((/** @type {Row} */ p) => idText(p.employee_id) === idText(me._id))) existing.participants.push(staff(me));
        return ok(res, shown(ctx, existing, me));
      }
      return ok(res, shown(ctx, create({}, { kind: "client", client_id: clientId, client_name: name, participants: me ? [staff(me)] : [] }), me), 201);
    });
    router.post("/chat/groups", (req, res) => {
      const { client_id: clientId, title, employee_ids: staffIds = [], contact_ids: contactIds = [] } = req.body ?? {};
      const name = clientName(clientId);
      if (!name) return refuse(res, 400, "Unknown client");
      const me = ctx.me(req);
      const people = [me, ...staffIds.map(employee)].filter((/** @type {Row | undefined} */ e) => e !== undefined).map((/** @type {Row} */ e) => staff(e));
      const contacts = ctx.rows("client-contacts").filter((k) => contactIds.includes(k._id) && k.client_id === clientId).map((k) => ({ kind: "contact", contact_id: k._id, name: [k.first_name, k.last_name].filter(Boolean).join(" ") || k.name, role_label: "Client contact" }));
      return ok(res, shown(ctx, create({}, { kind: "group", client_id: clientId, client_name: name, ...(title ? { title } : {}), participants: [...people, ...contacts] }), me), 201);
    });
    router.post("/chat/internal", (req, res) => {
      const { title, employee_ids: staffIds = [] } = req.body ?? {};
      if (!Array.isArray(staffIds) || staffIds.length === 0) return refuse(res, 400, "Pick at least one other member");
      const me = ctx.me(req);
      const people = [me, ...staffIds.map(employee)].filter((/** @type {Row | undefined} */ e) => e !== undefined).map((/** @type {Row} */ e) => staff(e));
      return ok(res, shown(ctx, create({}, { kind: "internal", ...(title ? { title } : {}), participants: people }), me), 201);
    });
    /** @param {"dm" | "ai"} kind */
    const oneToOne = (kind) => (/** @type {import("express").Request} */ req, /** @type {import("express").Response} */ res) => {
      const other = employee(req.body?.employee_id);
      const me = ctx.me(req);
      if (!other || !me || other.status?.is_active === false || (kind === "ai") !== (other.kind === "ai")) return refuse(res, 400, kind === "ai" ? "Unknown AI employee" : "Unknown colleague");
      const pair = [idText(me._id), idText(other._id)].sort().join("|");
      const existing = conversations().find((c) => c.kind === kind && (c.participants ?? []).map((/** @type {Row} */ p) => idText(p.employee_id)).sort().join("|") === pair);
      if (existing) return ok(res, shown(ctx, existing, me));
      return ok(res, shown(ctx, create({}, { kind, participants: [staff(me), staff(other)] }), me), 201);
    };
    router.post("/chat/dm", oneToOne("dm"));
    router.post("/chat/ai", oneToOne("ai"));
    router.get("/chat/ai-team/:teamId/roster", (req, res) =>
      ok(res, ctx.rows("employees").filter((e) => e.kind === "ai" && e.team_id === req.params.teamId).map((e) => ({ employee_id: idText(e._id), name: e.name, ...aiOf(e) }))),
    );
    router.get("/clients/options", (_req, res) => ok(res, ctx.rows("clients").filter((c) => !c.is_archived).map((c) => ({ id: c._id, _id: c._id, name: c.name }))));

    // The AI employees, as the AI screens read them.
    const ais = () => ctx.rows("employees").filter((e) => e.kind === "ai");
    router.get("/ai-employees/templates", (_req, res) =>
      ok(res, [
        { key: "website_designer", name: "Website designer", description: "Designs and builds sites", default_tier: "mid", skills: ["layout", "copy"], allowed_tools: ["browser"], allowed_hosts: [] },
        { key: "qa_tester", name: "QA tester", description: "Tests releases", default_tier: "junior", skills: ["testing"], allowed_tools: ["browser"], allowed_hosts: [] },
        { key: "team_coordinator", name: "Team lead", description: "Leads a team's AI members", default_tier: "senior", skills: ["planning"], allowed_tools: [], allowed_hosts: [] },
        { key: "executive", name: "AI Executive", description: "Heads a department", default_tier: "principal", skills: [], allowed_tools: [], allowed_hosts: [], executive_focuses: [{ key: "technology", name: "AI CTO", description: "", skills: [] }], executive_modes: [{ mode: "heads" }, { mode: "inside" }] },
      ]),
    );
    router.get("/ai-employees", (req, res) => ok(res, page(ais(), /** @type {Record<string, unknown>} */ (req.query))));
    router.get("/ai-employees/:id", (req, res, next) => {
      const e = ais().find((row) => idText(row._id) === req.params.id);
      if (!e) return ["templates", "assignable-roles", "lead-proposal", "lead-access", "support-projects"].includes(req.params.id) ? next() : refuse(res, 404, "Not found");
      return ok(res, e);
    });
  },
};
