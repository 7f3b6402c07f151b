// Projects and the work inside them: two projects with tasks, a subtask and
// a milestone, and the attribution signals a confirmed suggestion leaves.
import { ok } from "../replies.mjs";

/** @type {import("../area.mjs").Area} */
export const workArea = {
  demo() {
    return {
      projects: [
        { _id: "proj-site", name: "Harbor web shop", code: "HWS", client_id: "client-harbor", client_name: "Harbor Foods", project_type: "client", status_name: "In Progress", start_date: "2026-01-05", end_date: "2026-06-30", currency: "EUR", budget: 24000, progress_percentage: 62, task_count: 2, member_count: 2, attribution: { domains: ["harborfoods.example"], keywords: ["checkout", "basket"], apps: ["figma"] } },
        { _id: "proj-brand", name: "Larkspur brand refresh", code: "LBR", project_type: "internal", status_name: "Not Started", start_date: "2026-02-01", currency: "EUR", budget: { overall: { estimated_cost: 8000 } }, progress_percentage: 15, task_count: 1, member_count: 1, attribution: { domains: [], keywords: ["logo", "palette"], apps: [] } },
      ],
      tasks: [
        { _id: "task-checkout", title: "Design the checkout flow", project_id: "proj-site", project_name: "Harbor web shop", status_name: "In Progress", priority: "high", assignee_id: "emp-member", assignee_name: "Ana Petrova", start_date: "2026-03-01", due_date: "2026-03-20", estimated_hours: 16, attribution_keywords: ["checkout"], milestone_id: "ms-beta" },
        { _id: "task-basket", title: "Basket page review", project_id: "proj-site", project_name: "Harbor web shop", status_name: "Not Started", priority: "medium", assignee_id: "emp-member", assignee_name: "Ana Petrova", due_date: "2026-03-27", estimated_hours: 6 },
        { _id: "task-logo", title: "Logo sketches", project_id: "proj-brand", project_name: "Larkspur brand refresh", status_name: "Not Started", priority: "low", assignee_id: "emp-manager", assignee_name: "Georgi Ivanov", estimated_hours: 8 },
      ],
      subtasks: [{ _id: "sub-payment", task_id: "task-checkout", title: "Payment step", assignee_id: "emp-member", status_name: "In Progress", estimated_hours: 4 }],
      milestones: [{ _id: "ms-beta", title: "Beta launch", project_id: "proj-site", due_date: "2026-04-15" }],
      "attribution-signals": [],
    };
  },

  routes(router, ctx) {
    router.post("/attribution-signals/confirm", (req, res) => {
      const { signal_type, signal_value, entity_id, project_id } = req.body ?? {};
      const signals = ctx.rows("attribution-signals");
      let signal = signals.find((s) => s.signal_type === signal_type && s.signal_value === signal_value && s.entity_id === entity_id);
      if (!signal) {
        signal = { signal_type, signal_value, entity_id, project_id: project_id ?? null, confirmations: 0 };
        signals.push(signal);
      }
      signal.confirmations += 1;
      return ok(res, signal);
    });
  },
};
