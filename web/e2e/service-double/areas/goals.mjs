// Goals and awards: the team member's two goals and two awards (one featured,
// one with a money prize), the manager's one; refreshing progress celebrates
// nothing.
import { ok } from "../replies.mjs";

/** @type {import("../area.mjs").Area} */
export const goalsArea = {
  demo() {
    return {
      goals: [
        { _id: "goal-1", title: "Ship the checkout", user_id: "emp-member", target_value: 1, current_value: 0, tracking_type: "manual", reward_points: 50, status: "on_track" },
        { _id: "goal-2", title: "Review ten basket designs", user_id: "emp-member", target_value: 10, current_value: 3, tracking_type: "manual", reward_points: 20, status: "at_risk" },
      ],
      awards: [
        { _id: "award-1", type: "recognition", title: "Checkout redesign", description: "The new checkout shipped a week early.", user_id: "emp-member", reward_points: 120, is_featured: true, issued_at: "2025-11-14T10:00:00.000Z" },
        { _id: "award-2", type: "performance", title: "Quarter's best designer", user_id: "emp-member", reward_points: 150, monetary_value: 10, issued_at: "2025-09-30T10:00:00.000Z" },
        { _id: "award-3", type: "milestone", title: "Five years at Larkspur", recipient_id: "emp-manager", reward_points: 60, date_earned: "2025-02-15" },
      ],
    };
  },

  routes(router) {
    router.post("/goals/refresh-progress", (_req, res) => ok(res, { celebrations: [] }));
  },
};
