// Awards as the service lists them: someone without a view right on the
// organization's awards (`awards.org_view`, in any scope; the owner always
// has it) is listed only their own, and below team leader nobody is sent
// the money on someone else's award. `awardsDemo` (used by `withAwards`,
// demo-variants.mjs) gives the organization company awards in every tier,
// type and period the awards page shows: a featured one, one with money, a
// self-reported one with the goals page's "check" icon, one with no date at
// all and a two-character id, one for someone who has left the employee
// list, and more recipients than the leaderboard holds.
import { idText, rowId } from "../records.mjs";
import { filtered, ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../records.mjs").Row} Row */

/** @param {Row} me */
function seesOrganization(me) {
  if (Number(me.access_level) === 1 || me.access_level === "ceo") return true;
  const grants = /** @type {Record<string, string>} */ (me.effective_permissions ?? me.custom_permissions ?? {});
  return ["own_team", "other_team", "own_dept", "other_dept"].some((scope) => ["view", "edit"].includes(grants[`awards.org_view.${scope}`]));
}

/** Team leaders (4) and above see the money on anyone's award. @param {Row} me */
const seesMoney = (me) => Number(me.access_level ?? 5) <= 4;

/** @param {Row} award */
const recipientOf = (award) => idText(award.user_id) || idText(award.recipient_id);

/**
 * The organization company's awards, from the pinned moment of the goals
 * checks (10 March 2026).
 * @param {Date} _now @param {Record<string, Row[]>} collections
 */
export function awardsDemo(_now, collections) {
  return {
    awards: [
      ...(collections.awards ?? []),
      { _id: "award-owner-year", type: "performance", title: "Company of the year", description: "The studio's best year yet.", user_id: "emp-owner", reward_points: 800, issued_at: "2026-01-20T09:00:00.000Z", icon: "star" },
      { _id: "award-owner-month", type: "recognition", title: "Open door", user_id: "emp-owner", reward_points: 60, issued_at: "2026-03-03T09:00:00.000Z", icon: "gift" },
      { _id: "award-manager-quarter", type: "achievement", title: "Release train", description: "Twelve releases without a rollback.", user_id: "emp-manager", reward_points: 250, issued_at: "2026-02-12T09:00:00.000Z", icon: "flame" },
      { _id: "award-manager-peer", type: "peer_nomination", title: "Always there", user_id: "emp-manager", reward_points: 30, nominated_by_id: "emp-member", nominated_by_name: "Ana Petrova", issued_at: "2026-03-09T09:00:00.000Z", icon: "medal" },
      { _id: "award-member-check", type: "achievement", title: "Design review sprint — Completed", user_id: "emp-member", reward_points: 40, issued_at: "2026-03-05", icon: "check" },
      { _id: "a7", type: "recognition", title: "Mentor of the month", description: "Helped two newcomers find their feet.", user_id: "emp-member", reward_points: 20 },
      { _id: "award-platform-lead", type: "milestone", title: "Zero downtime", user_id: "emp-platform-lead", reward_points: 300, issued_at: "2025-12-15T09:00:00.000Z", icon: "clock" },
      { _id: "award-platform-dev", type: "recognition", title: "Bug hunter", user_id: "emp-platform-dev", reward_points: 90, monetary_value: 25, monetary_currency: "EUR", issued_at: "2026-03-02T09:00:00.000Z", icon: "dollar" },
      { _id: "award-sales-head-deal", type: "performance", title: "Biggest deal", user_id: "emp-sales-head", reward_points: 500, issued_at: "2026-02-01T09:00:00.000Z", icon: "award" },
      { _id: "award-sales-head-q2", type: "performance", title: "Quarter closer", user_id: "emp-sales-head", reward_points: 400, issued_at: "2025-06-10T09:00:00.000Z" },
      { _id: "award-sales-rep", type: "achievement", title: "First call", user_id: "emp-sales-rep", reward_points: 10, issued_at: "2026-03-02T09:00:00.000Z" },
      { _id: "award-writer", type: "recognition", title: "Clear words", user_id: "emp-marketing-writer", reward_points: 10, issued_at: "2025-11-02T09:00:00.000Z" },
      { _id: "award-left", type: "milestone", title: "Founding member", user_id: "emp-gone", reward_points: 70, issued_at: "2025-04-01T09:00:00.000Z" },
    ],
  };
}

/** @type {import("../area.mjs").Area} */
export const awardsArea = {
  routes(router, ctx) {
    router.get("/awards", (req, res) => {
      const reader = ctx.me(req);
      if (!reader) return refuse(res, 401, "Not signed in");
      const myId = rowId(reader);
      const all = seesOrganization(reader);
      const money = seesMoney(reader);
      const seen = ctx
        .rows("awards")
        .filter((award) => all || recipientOf(award) === myId)
        .map((award) => {
          if (money || recipientOf(award) === myId) return award;
          const { monetary_value: _value, monetary_currency: _currency, ...rest } = award;
          return rest;
        });
      return ok(res, page(filtered(seen, /** @type {Record<string, unknown>} */ (req.query)), /** @type {Record<string, unknown>} */ (req.query)));
    });
    // POST /awards is the goals area's.
  },
};
