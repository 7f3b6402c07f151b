// The goals area's demo rows. The team member's two goals and two awards (one
// featured, one with a money prize) and the manager's one award stay as they
// were; the manager's goals cover every state a goal can be in on the pinned
// day GOALS_PINNED_NOW (23:30 in Sofia on 10 March 2026, so one goal falls due
// at the coming midnight): on track, at risk, behind, completed, overdue,
// auto and manual, with milestones and progress history. Another member of
// the same team owns one goal that only wider scopes reach.

// 2026-03-10 23:30 Europe/Sofia (UTC+2 before the clock change).
export const GOALS_PINNED_NOW = Date.parse("2026-03-10T21:30:00.000Z");

/** @param {string} date @param {number} value @param {string} by @param {string} [note] */
const entry = (date, value, by, note) => ({ date, value, note: note ?? `Updated progress to ${value}`, updated_by: by });

export function demoGoals() {
  const manager = "emp-manager";
  return [
    { _id: "goal-1", title: "Ship the checkout", user_id: "emp-member", target_value: 1, current_value: 0, tracking_type: "manual", reward_points: 50, status: "on_track" },
    { _id: "goal-2", title: "Review ten basket designs", user_id: "emp-member", target_value: 10, current_value: 3, tracking_type: "manual", reward_points: 20, status: "at_risk" },
    {
      _id: "goal-onboarding-guide", title: "Write the onboarding guide", description: "Chapters for the studio's new designers.", type: "individual",
      user_id: manager, status: "in_progress", tracking_type: "manual", measurement_type: "number", unit: "chapters", target_value: 5, current_value: 3,
      start_date: "2026-02-15", due_date: "2026-03-31", difficulty: "medium", priority: "high",
      milestones: [
        { _id: "ms-outline", title: "Outline agreed", target_date: "2026-02-20", is_completed: true, completed_date: "2026-02-19", order: 0 },
        { _id: "ms-draft", title: "First draft", target_date: "2026-03-20", is_completed: false, order: 1 },
      ],
      progress_history: [entry("2026-02-25T09:00:00.000Z", 2, "Georgi Ivanov"), entry("2026-03-06T15:10:00.000Z", 3, "Elena Marinova", "Reviewed chapter three")],
      created_at: "2026-02-15T08:00:00.000Z",
    },
    {
      _id: "goal-client-calls", title: "Client calls this quarter", type: "team", team_id: "team-product", user_id: manager, status: "in_progress", tracking_type: "manual",
      target_value: 100, current_value: 60, unit: "calls", start_date: "2026-01-01", due_date: "2026-04-30", difficulty: "easy",
      progress_history: [entry("2026-03-01T10:00:00.000Z", 60, "Georgi Ivanov")],
    },
    {
      _id: "goal-focus-hours", title: "Weekly Productive Hours sprint", type: "individual", user_id: manager, status: "in_progress", tracking_type: "auto",
      measurement_type: "number", unit: "hours", target_value: 40, current_value: 8.456, start_date: "2026-02-01", due_date: "2026-03-20", difficulty: "medium", reward_amount: 0,
    },
    {
      _id: "goal-yearly-reviews", title: "Design reviews this year", user_id: manager, status: "in_progress", tracking_type: "manual",
      target_value: 100, current_value: 10, unit: "reviews", start_date: "2026-01-01", due_date: "2026-12-31", difficulty: "hard",
    },
    {
      _id: "goal-style-guide", title: "Publish the style guide", user_id: manager, status: "completed", completion_status: "successful", tracking_type: "manual",
      target_value: 1, current_value: 1, start_date: "2026-01-05", due_date: "2026-02-28", completed_date: "2026-02-26", difficulty: "medium",
    },
    {
      _id: "goal-portfolio", title: "Refresh the portfolio", user_id: manager, status: "overdue", tracking_type: "manual",
      target_value: 12, current_value: 7, unit: "case studies", start_date: "2026-01-10", due_date: "2026-03-05", difficulty: "medium",
    },
    {
      _id: "goal-march-invoices", title: "Close the March invoices", type: "department", department_id: "dept-studio", user_id: manager, status: "in_progress", tracking_type: "manual",
      measurement_type: "number", target_value: 10, current_value: 9, unit: "invoices", start_date: "2026-03-01", due_date: "2026-03-11", difficulty: "easy",
    },
    {
      _id: "goal-studio-revenue", title: "Revenue Target", user_id: manager, status: "at_risk", tracking_type: "auto", measurement_type: "currency",
      target_value: 10000, current_value: 2500, start_date: "2026-03-01", due_date: "2026-03-31", difficulty: "hard",
      award_snapshot: { title: "Revenue Champion", description: "Hit the revenue target, fueling the company's growth trajectory.", icon: "dollar", category: "Financial", i18n_key: "revenueChampion", reward_points: 120 },
    },
    {
      _id: "goal-nikola-tests", title: "Cover the basket with tests", user_id: "emp-secure", team_id: "team-product", status: "in_progress", tracking_type: "manual",
      target_value: 20, current_value: 5, unit: "tests", start_date: "2026-03-01", due_date: "2026-04-15",
    },
  ];
}

// The tenant's templates as the service keeps them: built-in ones (restored
// by reset-defaults), one of each category but attendance and two financial
// ones (one counted in money), and the tenant's own: one in the projects
// category and one of a category the screens do not know.
export function builtInTemplates() {
  return [
    { _id: "tpl-daily-focus", is_system: true, title: "Daily Focus Time", description: "Achieve 6 hours of focused productive time today", category: "productivity", icon: "Zap", default_target: 6, unit: "hours", time_frame: "daily", difficulty: "easy", measurement_type: "number", reward_points: 3, award: { title: "Deep Focus", description: "Achieved a full day of uninterrupted, focused work.", icon: "star", category: "Productivity", i18n_key: "deepFocus" } },
    { _id: "tpl-weekly-hours", is_system: true, title: "Weekly Productive Hours", description: "Log at least 32 productive hours this week", category: "productivity", icon: "Zap", default_target: 32, unit: "hours", time_frame: "weekly", difficulty: "medium", measurement_type: "number", reward_points: 25, award: { title: "Productivity Pro", description: "Consistently delivered high productive output for the week.", icon: "flame", category: "Productivity", i18n_key: "productivityPro" } },
    { _id: "tpl-on-time", is_system: true, title: "On-Time Delivery", description: "Deliver 90% of tasks before their due date this month", category: "tasks", icon: "CheckSquare", default_target: 90, unit: "%", time_frame: "monthly", difficulty: "hard", measurement_type: "percentage", reward_points: 120, award: { title: "Deadline Slayer", description: "Delivered nearly every task ahead of schedule. Reliability at its finest.", icon: "medal", category: "Tasks", i18n_key: "deadlineSlayer" } },
    { _id: "tpl-revenue", is_system: true, title: "Revenue Target", description: "Reach the revenue target for this period", category: "financial", icon: "DollarSign", default_target: 5000, unit: "", time_frame: "monthly", difficulty: "hard", measurement_type: "currency", reward_points: 120, award: { title: "Revenue Champion", description: "Hit the revenue target, fueling the company's growth trajectory.", icon: "dollar", category: "Financial", i18n_key: "revenueChampion" } },
    { _id: "tpl-collection", is_system: true, title: "Invoice Collection Rate", description: "Collect payment on 95% of issued invoices", category: "financial", icon: "DollarSign", default_target: 95, unit: "%", time_frame: "quarterly", difficulty: "medium", measurement_type: "percentage", reward_points: 75, award: { title: "Cash Flow Commander", description: "Maintained an exceptional invoice collection rate, keeping cash flowing.", icon: "dollar", category: "Financial", i18n_key: "cashFlowCommander" } },
  ];
}

export function demoTemplates() {
  return [
    ...builtInTemplates(),
    { _id: "tpl-studio-crits", is_system: false, title: "Studio crits", description: "Hold a design critique every week", category: "projects", icon: "FolderKanban", default_target: 4, unit: "milestones", time_frame: "monthly", difficulty: "medium", measurement_type: "number", reward_points: 75 },
    { _id: "tpl-wellbeing", is_system: false, title: "Team lunches", category: "wellbeing", icon: "Heart", default_target: 2, unit: "", time_frame: "monthly", difficulty: "easy", measurement_type: "number", reward_points: 5 },
  ];
}
