// War rooms of the support desk company: one open room about a Harbor Foods
// incident with roles, teams, a member who left, the client let in with one
// contact watching, a conversation and a client thread; two closed ones (one
// with a summary over two lines that looks like markup, one internal room of
// three with one gone).
//
// Rights: a room is seen with a view right on the support desk or on
// `support.war_rooms`, and changed only with edit on `support.war_rooms`
// (the owner holds every right; the support desk company gives the manager
// that edit right). Joining needs an open room, a role when the room asks
// for one and a free single-holder role; the client side needs a room with
// a client, participation on and an open room; a contact needs a portal
// account to be seated. Every change is logged as an event and pushed as
// `invalidate {domain: "war-rooms"}`; a client message also as
// `war-room:message {roomId, message}`.
import { idText, newId, rowId } from "../records.mjs";
import { ok, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row @typedef {import("../area.mjs").AreaContext} AreaContext */

const VIEW_RIGHTS = ["support.incidents", "support.change_requests", "support.tickets", "support.war_rooms"];
export const CLIENT_MESSAGE_MAX = 4000;

/** @param {Row | undefined} me @param {(v: string) => boolean} level @param {string[]} rights */
function holds(me, level, rights) {
  if (!me) return false;
  if (Number(me.access_level) === 1) return true;
  const map = me.effective_permissions ?? me.custom_permissions ?? {};
  return Object.entries(map).some(([key, value]) => rights.some((r) => key.startsWith(`${r}.`)) && level(String(value)));
}
/** @param {Row | undefined} me */
export const maySeeRooms = (me) => holds(me, (v) => v === "view" || v === "edit", VIEW_RIGHTS);
/** @param {Row | undefined} me */
export const mayChangeRooms = (me) => holds(me, (v) => v === "edit", ["support.war_rooms"]);

/** @param {Date} now @param {Record<string, Row[]>} collections */
export function warRoomsDemo(now, collections) {
  const at = (/** @type {number} */ minutesAgo) => new Date(now.getTime() - minutesAgo * 60_000).toISOString();
  const employees = collections.employees ?? [];
  const manager = employees.find((e) => rowId(e) === "emp-manager");
  if (manager) {
    const rights = { ...(manager.effective_permissions ?? {}), "support.war_rooms.own_dept": "edit" };
    Object.assign(manager, { custom_permissions: rights, effective_permissions: rights });
  }
  const incidents = collections.incidents ?? [];
  const about = (/** @type {number} */ i) => ({ subject_type: "incident", subject_id: incidents[i]?._id, subject_number: incidents[i]?.incident_number, subject_title: incidents[i]?.title });
  const member = (/** @type {string} */ id, /** @type {string} */ name, /** @type {Row} */ extra = {}) => ({ actor_kind: "employee", actor_id: `user-${id}`, name, joined_at: at(100), left_at: null, ...extra });
  const roles = [
    { key: "commander", label: "Incident commander", is_single_holder: true, description: "Calls the shots until the room closes" },
    { key: "scribe", label: "Scribe", is_single_holder: false, description: "Keeps the timeline" },
    { key: "comms", label: "Client comms", is_single_holder: false, description: "" },
  ];
  const teams = [{ key: "ops", label: "Operations" }, { key: "dev", label: "Development" }];
  const rooms = [
    {
      _id: "room-1", room_number: "WR-101", title: "Checkout outage bridge", status: "open", severity: "sev1", ...about(7),
      client_id: "client-harbor", client_name: "Harbor Foods", client_participation_enabled: true, client_participation_subject_id: "wrc-101",
      roles, teams, require_role_on_join: true, created_by_name: "Georgi Ivanov", conversation_id: "conv-war-room-1", created_at: at(180),
      participants: [member("emp-manager", "Georgi Ivanov", { role_key: "commander", role_label: "Incident commander", team_key: "ops", team_label: "Operations" }), member("emp-member", "Ana Petrova", { left_at: at(30) })],
    },
    {
      _id: "room-2", room_number: "WR-102", title: "Label printer fleet", status: "closed", severity: "sev3", ...about(9),
      roles: [], teams: [], created_by_name: "Elena Marinova", created_at: at(3000),
      close_summary: "Driver rolled back on all <b>twelve</b> printers.\nVendor patch due next week.",
    },
    {
      _id: "room-3", room_number: "WR-103", title: "VPN drops", status: "closed", ...about(21), client_id: "client-northwind", client_name: "Northwind Bakery",
      roles, teams: [], created_by_name: "Elena Marinova", created_at: at(6000),
      participants: [member("emp-owner", "Elena Marinova"), member("emp-manager", "Georgi Ivanov"), member("emp-member", "Ana Petrova", { left_at: at(5000) })],
    },
  ];
  const events = [
    { _id: "wre-1", room_id: "room-1", created_at: at(180), action: "opened", description: "Room opened by Georgi Ivanov" },
    { _id: "wre-2", room_id: "room-1", created_at: at(100), action: "joined", description: "" },
    { _id: "wre-3", room_id: "room-1", created_at: at(30), action: "left", description: "Ana Petrova left" },
  ];
  const seats = [{ _id: "seat-1", room_id: "room-1", status: "active", contact_id: "contact-maria", name: "Maria Georgieva", email: "maria@harborfoods.example", role_label: "Head of E-commerce", can_write: false }];
  const messages = [
    { _id: "wrm-1", room_id: "room-1", created_at: at(50), author_kind: "client", author_name: "Maria Georgieva", author_role_label: "Head of E-commerce", body: "Orders are failing at payment.\nSince 09:10, all stores." },
    { _id: "wrm-2", room_id: "room-1", created_at: at(45), author_kind: "employee", author_name: "Georgi Ivanov", author_role_label: "Incident commander", body: "We are on it. <i>Next update</i> in 30 minutes." },
  ];
  const conversation = {
    _id: "conv-war-room-1", kind: "war_room", title: "Checkout outage bridge", created_at: at(180), reads: {},
    participants: ["emp-owner", "emp-manager"].map((id) => ({ kind: "employee", employee_id: id, name: employees.find((e) => rowId(e) === id)?.name ?? id, role_label: "Team member" })),
  };
  const chatMessage = { _id: "msg-war-room-1", conversation_id: "conv-war-room-1", body: "Payment provider confirms a partial outage.", created_at: at(40), reactions: [], author_kind: "employee", author_id: "user-emp-manager", author_employee_id: "emp-manager", author_name: "Georgi Ivanov" };
  return {
    "war-rooms": rooms,
    "war-room-events": events,
    "war-room-seats": seats,
    "war-room-client-messages": messages,
    "chat-conversations": [...(collections["chat-conversations"] ?? []), conversation],
    "chat-messages": [...(collections["chat-messages"] ?? []), chatMessage],
  };
}

/** @param {AreaContext} ctx @param {Row} me @param {Row} room */
function ownParticipant(ctx, me, room) {
  const actor = `user-${rowId(me)}`;
  return (room.participants ?? []).find((/** @type {Row} */ p) => p.actor_kind === "employee" && idText(p.actor_id) === actor && !p.left_at);
}

/** @type {import("../area.mjs").Area} */
export const warRoomsArea = {
  routes(router, ctx) {
    const now = () => new Date(ctx.clock.now()).toISOString();
    /** @param {import("express").Request} req @param {import("express").Response} res @param {{ write?: boolean }} [need] @returns {Row | null} */
    const find = (req, res, need = {}) => {
      const me = ctx.me(req);
      const room = ctx.rows("war-rooms").find((r) => rowId(r) === req.params.id);
      if (!room || !maySeeRooms(me)) {
        refuse(res, 404, "War room not found");
        return null;
      }
      if (need.write && !mayChangeRooms(me)) {
        refuse(res, 403, "You may not change war rooms");
        return null;
      }
      return room;
    };
    /** @param {Row} room @param {string} action @param {string} description */
    const logged = (room, action, description) => {
      ctx.rows("war-room-events").push({ _id: newId("wre"), room_id: rowId(room), created_at: now(), action, description });
      ctx.toCompany("invalidate", { domain: "war-rooms" });
    };
    const open = (/** @type {Row} */ room) => room.status === "open";

    router.get("/war-rooms/:id/events", (req, res) => {
      const room = find(req, res);
      if (!room) return undefined;
      const limit = Math.min(100, Math.max(1, Number(req.query.limit) || 50));
      const list = ctx.rows("war-room-events").filter((e) => e.room_id === rowId(room)).sort((a, b) => (a.created_at < b.created_at ? 1 : -1));
      return ok(res, list.slice(0, limit));
    });

    router.post("/war-rooms/:id/join", (req, res) => {
      const room = find(req, res, { write: true });
      if (!room) return undefined;
      if (!open(room)) return refuse(res, 409, "This war room is closed");
      const me = /** @type {Row} */ (ctx.me(req));
      const roleKey = typeof req.body?.role_key === "string" ? req.body.role_key : "";
      const teamKey = typeof req.body?.team_key === "string" ? req.body.team_key : "";
      const role = (room.roles ?? []).find((/** @type {Row} */ r) => r.key === roleKey);
      const team = (room.teams ?? []).find((/** @type {Row} */ t) => t.key === teamKey);
      if (roleKey && !role) return refuse(res, 400, "That role is not defined in this room");
      if (teamKey && !team) return refuse(res, 400, "That team is not defined in this room");
      if (!role && room.require_role_on_join) return refuse(res, 400, "Pick a role to join this room", "WAR_ROOM_ROLE_REQUIRED");
      const own = ownParticipant(ctx, me, room);
      const holder = role?.is_single_holder ? (room.participants ?? []).find((/** @type {Row} */ p) => !p.left_at && p.role_key === role.key && p !== own) : undefined;
      if (holder) return refuse(res, 409, `${role.label} is already held by ${holder.name}`, "WAR_ROOM_ROLE_TAKEN");
      const fields = { role_key: role?.key ?? null, role_label: role?.label ?? null, team_key: team?.key ?? null, team_label: team?.label ?? null };
      if (own) {
        Object.assign(own, fields);
        logged(room, "role_changed", `${me.name} is now ${role?.label ?? "without a role"}`);
      } else {
        (room.participants ??= []).push({ actor_kind: "employee", actor_id: `user-${rowId(me)}`, name: me.name, joined_at: now(), left_at: null, ...fields });
        logged(room, "joined", `${me.name} joined${role ? ` as ${role.label}` : ""}`);
      }
      return ok(res, room);
    });
    router.post("/war-rooms/:id/leave", (req, res) => {
      const room = find(req, res, { write: true });
      if (!room) return undefined;
      const me = /** @type {Row} */ (ctx.me(req));
      const own = ownParticipant(ctx, me, room);
      if (!own) return refuse(res, 409, "You are not in this room");
      own.left_at = now();
      logged(room, "left", `${me.name} left`);
      return ok(res, room);
    });
    router.post("/war-rooms/:id/close", (req, res) => {
      const room = find(req, res, { write: true });
      if (!room) return undefined;
      if (!open(room)) return refuse(res, 409, "This war room is already closed");
      const summary = typeof req.body?.close_summary === "string" ? req.body.close_summary.trim() : "";
      Object.assign(room, { status: "closed", closed_at: now(), close_summary: summary || null });
      logged(room, "closed", summary ? `Closed: ${summary}` : "Closed");
      ctx.toCompany("invalidate", { domain: "incidents" });
      return ok(res, room);
    });
    router.post("/war-rooms/:id/reopen", (req, res) => {
      const room = find(req, res, { write: true });
      if (!room) return undefined;
      if (open(room)) return refuse(res, 409, "This war room is open");
      Object.assign(room, { status: "open", closed_at: null });
      logged(room, "reopened", `Reopened by ${ctx.me(req)?.name}`);
      return ok(res, room);
    });

    clientSideRoutes(router, ctx, { find, logged, open, now });
  },
};

/**
 * @param {import("express").Router} router @param {AreaContext} ctx
 * @param {{ find: (req: any, res: any, need?: { write?: boolean }) => Row | null; logged: (room: Row, action: string, description: string) => void; open: (room: Row) => boolean; now: () => string }} tools
 */
function clientSideRoutes(router, ctx, { find, logged, open, now }) {
  /** @param {Row} contact */
  const nameOf = (contact) => contact.name ?? [contact.first_name, contact.last_name].filter(Boolean).join(" ");
  /** @param {Row} contact */
  const blockerOf = (contact) =>
    ctx.rows("portal-access").some((p) => String(p.email).toLowerCase() === String(contact.email ?? "").toLowerCase()) ? null : "No client portal account yet — invite them to the portal first.";

  router.get("/war-rooms/seatable-contacts/:clientId", (req, res) => {
    if (!maySeeRooms(ctx.me(req))) return refuse(res, 403, "You may not view war rooms");
    const contacts = ctx.rows("client-contacts").filter((c) => idText(c.client_id) === req.params.clientId);
    return ok(res, contacts.map((c) => ({ contact_id: rowId(c), name: nameOf(c), eligible: blockerOf(c) === null, blocker: blockerOf(c) })));
  });
  router.post("/war-rooms/:id/client-participation", (req, res) => {
    const room = find(req, res, { write: true });
    if (!room) return undefined;
    if (!room.client_id) return refuse(res, 400, "This room has no client to bring in");
    if (!open(room)) return refuse(res, 409, "This war room is closed");
    if (!room.client_participation_enabled) {
      Object.assign(room, { client_participation_enabled: true, client_participation_subject_id: room.client_participation_subject_id ?? `wrc-${rowId(room)}` });
      logged(room, "client_participation_enabled", "The client may now be brought in");
    }
    return ok(res, room);
  });
  router.get("/war-rooms/:id/seats", (req, res) => {
    const room = find(req, res);
    if (!room) return undefined;
    return ok(res, ctx.rows("war-room-seats").filter((s) => s.room_id === rowId(room)));
  });
  router.post("/war-rooms/:id/seats", (req, res) => {
    const room = find(req, res, { write: true });
    if (!room) return undefined;
    if (!open(room)) return refuse(res, 409, "This war room is closed");
    if (!room.client_participation_enabled) return refuse(res, 409, "Let the client in before seating anyone");
    const contact = ctx.rows("client-contacts").find((c) => rowId(c) === req.body?.contact_id && idText(c.client_id) === idText(room.client_id));
    if (!contact) return refuse(res, 400, "That contact is not one of this room's client");
    const blocker = blockerOf(contact);
    if (blocker) return refuse(res, 400, blocker);
    const seats = ctx.rows("war-room-seats");
    if (seats.some((s) => s.room_id === rowId(room) && s.contact_id === rowId(contact) && s.status === "active")) return refuse(res, 409, `${nameOf(contact)} already has a seat`);
    const seat = { _id: newId("seat"), room_id: rowId(room), status: "active", contact_id: rowId(contact), name: nameOf(contact), email: contact.email ?? "", role_label: contact.title ?? contact.position ?? "", can_write: req.body?.can_write === true, created_at: now() };
    seats.push(seat);
    logged(room, "seat_granted", `${seat.name} was given a seat`);
    return ok(res, seat, 201);
  });
  router.post("/war-rooms/:id/seats/:seatId/revoke", (req, res) => {
    const room = find(req, res, { write: true });
    if (!room) return undefined;
    const seat = ctx.rows("war-room-seats").find((s) => s.room_id === rowId(room) && rowId(s) === req.params.seatId);
    if (!seat || seat.status !== "active") return refuse(res, 404, "No such seat");
    Object.assign(seat, { status: "revoked", revoked_at: now(), reason: typeof req.body?.reason === "string" ? req.body.reason : null });
    logged(room, "seat_revoked", `${seat.name} no longer has a seat`);
    return ok(res, seat);
  });
  router.get("/war-rooms/:id/client-messages", (req, res) => {
    const room = find(req, res);
    if (!room) return undefined;
    const limit = Math.min(100, Math.max(1, Number(req.query.limit) || 50));
    const list = ctx.rows("war-room-client-messages").filter((m) => m.room_id === rowId(room)).sort((a, b) => (a.created_at < b.created_at ? -1 : 1));
    return ok(res, list.slice(-limit).map(shownMessage));
  });
  router.post("/war-rooms/:id/client-messages", (req, res) => {
    const room = find(req, res, { write: true });
    if (!room) return undefined;
    if (!open(room)) return refuse(res, 409, "This war room is closed");
    const body = typeof req.body?.body === "string" ? req.body.body.trim() : "";
    if (!body) return refuse(res, 400, "A message needs some text");
    if (body.length > CLIENT_MESSAGE_MAX) return refuse(res, 400, `A message is at most ${CLIENT_MESSAGE_MAX} characters`);
    const me = /** @type {Row} */ (ctx.me(req));
    const own = ownParticipant(ctx, me, room);
    const message = { _id: newId("wrm"), room_id: rowId(room), created_at: now(), author_kind: "employee", author_name: me.name, author_role_label: own?.role_label ?? "", body };
    ctx.rows("war-room-client-messages").push(message);
    ctx.toCompany("war-room:message", { roomId: rowId(room), message: shownMessage(message) });
    return ok(res, shownMessage(message), 201);
  });
}

/** @param {Row} m */
function shownMessage(m) {
  const { room_id: _room, ...rest } = m;
  return rest;
}
