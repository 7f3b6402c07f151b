// Goals and awards: the team member's two goals; refreshing progress
// celebrates nothing.
import { ok } from "../replies.mjs";

/** @type {import("../area.mjs").Area} */
export const goalsArea = {
  demo() {
    return {
      goals: [
        { _id: "goal-1", title: "Ship the checkout", user_id: "emp-member", target_value: 1, current_value: 0, tracking_type: "manual", reward_points: 50, status: "on_track" },
        { _id: "goal-2", title: "Review ten basket designs", user_id: "emp-member", target_value: 10, current_value: 3, tracking_type: "manual", reward_points: 20, status: "at_risk" },
      ],
      awards: [],
    };
  },

  routes(router) {
    router.post("/goals/refresh-progress", (_req, res) => ok(res, { celebrations: [] }));
  },
};
