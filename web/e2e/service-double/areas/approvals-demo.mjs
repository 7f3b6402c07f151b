// The approvals area's demo rows: a person's request and one AI request of
// each kind that has its own details, AI decisions (one held by the AI
// Executive, decided ones inside and outside the undo window, a rejection),
// a hold, a transfer waiting for both managers, and a team member's time
// off. The two AI employees who file and decide them are in the company's
// employee list (areas/people.mjs), as the service lists AI employees.

/** @typedef {import("../area.mjs").Row} Row */

export const AI_LEAD = "emp-ai-orion";
export const AI_DEV = "emp-ai-vega";

export const AI_EMPLOYEES = [
  { _id: AI_LEAD, name: "Orion", first_name: "Orion", last_name: "", kind: "ai", job_title: "AI Executive", access_level: 2, team_id: "team-exec", department_id: "dept-office", reports_to: "emp-owner", status: { is_active: true }, placement_pending: false, onboarding_completed: true, activity_status: "online", ai: { state: "idle" } },
  { _id: AI_DEV, name: "Vega", first_name: "Vega", last_name: "", kind: "ai", job_title: "AI Developer", access_level: 5, team_id: "team-product", department_id: "dept-studio", reports_to: AI_LEAD, status: { is_active: true }, placement_pending: false, onboarding_completed: true, activity_status: "online", ai: { state: "working" } },
];

const PUSH_DIFF = [
  "diff --git a/src/checkout/total.ts b/src/checkout/total.ts",
  "index 3b18e51..a9c2f04 100644",
  "--- a/src/checkout/total.ts",
  "+++ b/src/checkout/total.ts",
  "@@ -10,7 +10,7 @@ export function orderTotal(lines: Line[]): number {",
  "   let total = 0;",
  "   for (const line of lines) {",
  "-    total += line.price;",
  "+    total += line.price * line.quantity;",
  "   }",
  "   return total;",
  " }",
  "diff --git a/src/checkout/total.test.ts b/src/checkout/total.test.ts",
  "index 11aa2b0..77cd410 100644",
  "--- a/src/checkout/total.test.ts",
  "+++ b/src/checkout/total.test.ts",
  "@@ -1,4 +1,8 @@",
  " import { orderTotal } from './total';",
  "+",
  "+it('counts each line by its quantity', () => {",
  "+  expect(orderTotal([{ price: 5, quantity: 3 }])).toBe(15);",
  "+});",
].join("\n");

/** @param {Date} now @returns {{ requests: Row[]; holds: Row[]; transfers: Row[]; timeOff: Row[] }} */
export function approvalsDemo(now) {
  const at = (/** @type {number} */ minutes) => new Date(now.getTime() + minutes * 60_000).toISOString();
  const day = 24 * 60;
  /** @param {Row} fields @returns {Row} */
  const request = (fields) => ({ status: "pending", approver_id: "emp-owner", payload: {}, ...fields });

  const requests = [
    request({
      _id: "appr-dept-delete",
      entity_type: "department",
      entity_id: "dept-studio",
      action: "delete",
      label: "actionRules.department.delete",
      payload: { department_name: "Studio", reason: "Merging into Office" },
      target_endpoint: "DELETE /api/v1/departments/dept-studio",
      requester_id: "emp-manager",
      created_at: at(-120),
    }),
    request({
      _id: "appr-ai-push",
      entity_type: "ai",
      entity_id: AI_DEV,
      action: "repo_push",
      label: "Push the checkout total fix",
      requester_id: AI_DEV,
      created_at: at(-30),
      routing_reason: { code: "AI_DECISION_REPO", detail_code: "REPO_NOT_PRIVATE" },
      payload: {
        repo_full_name: "larkspur/checkout",
        branch: "ai/vega/total-fix",
        base: "main",
        title: "Count line quantities in the order total",
        body: "The total ignored **quantities**.\n\n<script>alert('x')</script>\n\n- fixes the sum\n- adds a test",
        head_sha: "9f2c4e7a1b3d5f60718293a4b5c6d7e8f9012345",
        commits: [{ sha: "9f2c4e7a1b3d5f60718293a4b5c6d7e8f9012345", subject: "Count quantities in orderTotal" }],
        diffstat: { files: 2, insertions: 5, deletions: 1 },
        files: ["src/checkout/total.ts", "src/checkout/total.test.ts"],
        diff: PUSH_DIFF,
        note: "Tests pass locally.",
      },
    }),
    request({
      _id: "appr-ai-work",
      entity_type: "ai",
      entity_id: AI_DEV,
      action: "propose_work",
      label: "Take over two checkout tasks",
      requester_id: AI_DEV,
      created_at: at(-60),
      payload: {
        project_id: "proj-harbour",
        project_name: "Harbour Redesign",
        summary: "Both tasks are small front-end fixes I have context for.",
        items: [
          { task_id: "task-w1", task_title: "Fix the basket badge", assignee_id: AI_DEV, assignee_name: "Vega", reason: "I changed this component last week." },
          { task_id: "task-w2", task_title: "Align the price column", assignee_id: AI_DEV, assignee_name: "Vega", reason: "A layout fix in the same view." },
        ],
      },
    }),
    request({
      _id: "appr-ai-plan",
      entity_type: "ai",
      entity_id: AI_DEV,
      action: "propose_plan",
      label: "Plan the receipt e-mails",
      requester_id: AI_DEV,
      created_at: at(-180),
      payload: {
        project_id: "proj-harbour",
        project_name: "Harbour Redesign",
        summary: "Receipts are asked for in every support call.",
        milestones: [{ title: "Receipts", start_date: "2026-04-01", due_date: "2026-04-20" }],
        items: [
          { item_id: "plan-1", title: "Receipt template", milestone: 0, assignee_id: AI_DEV, assignee_name: "Vega", due_date: "2026-04-10", suggested_estimate_hours: 6, subtasks: [{ title: "Plain-text version" }] },
          { item_id: "plan-2", title: "Send on payment", milestone: 0, after: 0, due_date: "2026-04-15", suggested_estimate_hours: 4 },
        ],
      },
    }),
    request({
      _id: "appr-ai-merge",
      entity_type: "ai",
      entity_id: AI_DEV,
      action: "repo_merge",
      label: "Merge pull request #42",
      requester_id: AI_DEV,
      approver_id: AI_LEAD,
      created_at: at(-45),
      ai_route: { decider_kind: "ai", due_at: at(20 * 60), trail: [] },
      payload: { repo_full_name: "larkspur/checkout", pr_number: 42, branch: "ai/vega/total-fix", base: "main", head_sha: "9f2c4e7a1b3d5f60718293a4b5c6d7e8f9012345", title: "Count line quantities", grant_ids: ["g-1"] },
    }),
    request({
      _id: "appr-ai-skill",
      entity_type: "ai",
      entity_id: AI_DEV,
      action: "propose_skill",
      label: "Add a playbook entry on releases",
      requester_id: AI_DEV,
      created_at: at(-300),
      payload: { name: "release-notes", scope: "team", team_id: "team-product", team_name: "Product", previous_body: "Write release notes.\nKeep them short.", body: "Write release notes.\nKeep them short.\nLink every ticket." },
    }),
    request({
      _id: "appr-ai-incident",
      entity_type: "ai",
      entity_id: AI_DEV,
      action: "incident_resolve",
      label: "Resolve INC-104",
      requester_id: AI_DEV,
      created_at: at(-400),
      payload: { incident_id: "inc-104", incident_number: "INC-104", priority: "p2", resolution_code: "workaround", resolution_notes: "Restarted the payment worker.", root_cause: "A stuck queue." },
    }),
    request({
      _id: "appr-own-leave-note",
      entity_type: "employee",
      entity_id: "emp-member",
      action: "change_reporting",
      label: "actionRules.employee.change_reporting",
      payload: { employee_name: "Ana Petrova", manager_id: "emp-owner" },
      target_endpoint: "PATCH /api/v1/employees/emp-member",
      requester_id: "emp-member",
      approver_id: "emp-manager",
      created_at: at(-90),
    }),
    // Decided by the AI Executive: one to undo, one too old to, one rejected.
    request({
      _id: "appr-ai-decided",
      entity_type: "ai",
      entity_id: AI_DEV,
      action: "repo_push",
      label: "Push the basket badge fix",
      requester_id: AI_DEV,
      approver_id: AI_LEAD,
      status: "approved",
      decided_by_ai: true,
      decision_at: at(-2 * day),
      decision_comment: "Small, tested change in Vega's own branch.",
      created_at: at(-2 * day - 30),
      execution_result: { pr_url: "https://github.com/larkspur/checkout/pull/41", pr_number: 41 },
      payload: { repo_full_name: "larkspur/checkout", branch: "ai/vega/badge", base: "main", title: "Fix the basket badge", diffstat: { files: 1, insertions: 2, deletions: 2 } },
    }),
    request({
      _id: "appr-ai-decided-old",
      entity_type: "ai",
      entity_id: AI_DEV,
      action: "propose_work",
      label: "Take the onboarding copy task",
      requester_id: AI_DEV,
      approver_id: AI_LEAD,
      status: "approved",
      decided_by_ai: true,
      decision_at: at(-9 * day),
      created_at: at(-9 * day - 60),
    }),
    request({
      _id: "appr-ai-rejected",
      entity_type: "ai",
      entity_id: AI_DEV,
      action: "change_approve",
      label: "Approve CR-12",
      requester_id: AI_DEV,
      approver_id: AI_LEAD,
      status: "rejected",
      decided_by_ai: true,
      decision_at: at(-day),
      decision_comment: "The rollback plan is missing.",
      created_at: at(-day - 60),
    }),
  ];

  const holds = [
    {
      _id: "hold-website",
      scope: { kind: "repository", name: "larkspur/website" },
      reason: "rejected",
      held_by: "emp-owner",
      requester_id: AI_DEV,
      until: at(5 * day),
      label: "Push an untested migration",
      comment: "Migrations need a person for now.",
    },
  ];

  const transfers = [
    {
      _id: "transfer-nikola",
      request_number: "TR-7",
      employee_id: "emp-secure",
      employee_name: "Nikola Dimitrov",
      source_team_id: "team-product",
      source_team_name: "Product",
      target_team_id: "team-exec",
      target_team_name: "Executive",
      direction: "cross_department",
      status: "pending",
      reason: "Leads the platform work from next month.",
      requested_by_id: "emp-member",
      requested_by_name: "Ana Petrova",
      created_at: at(-200),
      metadata: { is_executive_move: false, subordinate_ids: [] },
      source_approval: { manager_id: "emp-manager", manager_name: "Georgi Ivanov", team_name: "Product" },
      target_approval: { manager_id: "emp-owner", manager_name: "Elena Marinova", team_name: "Executive" },
    },
  ];

  const timeOff = [
    {
      _id: "timeoff-ana",
      employee_id: "emp-member",
      employee_name: "Ana Petrova",
      leave_type_id: "leave-vac",
      leave_type_name: "Vacation",
      request_type: "vacation",
      requested_dates: [at(10 * day).slice(0, 10), at(11 * day).slice(0, 10)],
      total_days: 2,
      status: "pending",
      reason: "Family trip",
      createdAt: at(-day),
    },
  ];
  return { requests, holds, transfers, timeOff };
}
