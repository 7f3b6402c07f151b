// The front end's fixed knowledge of goal templates: five categories, the
// three measurement units each offers, and the 21 built-in templates with the
// award each earns. The English texts here are also the translation files'
// English texts under `catalogue`.
export type TemplateCategoryId = "productivity" | "tasks" | "projects" | "financial" | "attendance";

export type TemplateCategory = { id: TemplateCategoryId; label: string; icon: string; descriptionKey: string };

export const GOAL_TEMPLATE_CATEGORIES: readonly TemplateCategory[] = [
  { id: "productivity", label: "Productivity", icon: "Zap", descriptionKey: "templateCategories.productivityDesc" },
  { id: "tasks", label: "Tasks", icon: "CheckSquare", descriptionKey: "templateCategories.tasksDesc" },
  { id: "projects", label: "Projects", icon: "FolderKanban", descriptionKey: "templateCategories.projectsDesc" },
  { id: "financial", label: "Financial", icon: "DollarSign", descriptionKey: "templateCategories.financialDesc" },
  { id: "attendance", label: "Attendance", icon: "CalendarCheck", descriptionKey: "templateCategories.attendanceDesc" },
];

export type MeasurementType = "number" | "percentage" | "currency";

export type MeasurementUnit = { value: string; labelKey: string; label: string; measurementType: MeasurementType };

const unit = (value: string, labelKey: string, label: string, measurementType: MeasurementType): MeasurementUnit => ({ value, labelKey, label, measurementType });

// Pickers address a unit by its index in its category's list: several share
// the value `%` (or the empty value of money) and differ only by label.
export const GOAL_MEASUREMENT_UNITS: Record<TemplateCategoryId, readonly MeasurementUnit[]> = {
  productivity: [unit("hours", "unitHours", "Hours", "number"), unit("%", "unitFocusScore", "Focus score (%)", "percentage"), unit("days", "unitProductiveDaysStreak", "Productive days streak", "number")],
  tasks: [unit("%", "unitCompletionRate", "Completion rate (%)", "percentage"), unit("tasks", "unitTasksCompleted", "Tasks completed (count)", "number"), unit("%", "unitOnTimeDelivery", "On-time delivery (%)", "percentage")],
  projects: [unit("%", "unitBudgetAdherence", "Budget adherence (%)", "percentage"), unit("milestones", "unitMilestonesDelivered", "Milestones delivered (count)", "number"), unit("%", "unitBillableHours", "Billable hours (%)", "percentage")],
  financial: [unit("", "unitRevenue", "Revenue ($)", "currency"), unit("%", "unitCollectionRate", "Collection rate (%)", "percentage"), unit("", "unitExpenseLimit", "Expense limit ($)", "currency")],
  attendance: [unit("%", "unitAttendanceRate", "Attendance rate (%)", "percentage"), unit("shifts", "unitShiftsCompleted", "Shifts completed (count)", "number"), unit("%", "unitUtilization", "Utilization (%)", "percentage")],
};

export type TimeFrame = "daily" | "weekly" | "monthly" | "quarterly" | "yearly";
export type Difficulty = "easy" | "medium" | "hard";

export type CatalogueAward = { title: string; description: string; icon: string; category: string; i18nKey: string };

export type BuiltInTemplate = {
  id: string;
  title: string;
  description: string;
  i18nKey: string;
  category: TemplateCategoryId;
  icon: string;
  defaultTarget: number;
  unit: string;
  timeFrame: TimeFrame;
  difficulty: Difficulty;
  measurementType: MeasurementType;
  rewardPoints: number;
  award: CatalogueAward;
};

type Row = [
  id: string,
  key: string,
  category: TemplateCategoryId,
  target: number,
  unit: string,
  timeFrame: TimeFrame,
  difficulty: Difficulty,
  type: MeasurementType,
  points: number,
  awardKey: string,
  awardIcon: string,
  title: string,
  description: string,
  awardTitle: string,
  awardDescription: string,
];

const ROWS: readonly Row[] = [
  ["daily-focus-time", "dailyFocusTime", "productivity", 6, "hours", "daily", "easy", "number", 3, "deepFocus", "star", "Daily Focus Time", "Achieve 6 hours of focused productive time today", "Deep Focus", "Achieved a full day of uninterrupted, focused work."],
  ["weekly-productive-hours", "weeklyProductiveHours", "productivity", 32, "hours", "weekly", "medium", "number", 25, "productivityPro", "flame", "Weekly Productive Hours", "Log at least 32 productive hours this week", "Productivity Pro", "Consistently delivered high productive output for the week."],
  ["monthly-productive-hours", "monthlyProductiveHours", "productivity", 140, "hours", "monthly", "medium", "number", 75, "workhorse", "flame", "Monthly Productive Hours", "Log at least 140 productive hours this month", "Workhorse", "Maintained exceptional productivity throughout the entire month."],
  ["weekly-task-completion", "weeklyTaskCompletion", "tasks", 80, "%", "weekly", "medium", "percentage", 25, "taskCrusher", "trophy", "Task Completion Rate", "Complete at least 80% of assigned tasks this week", "Task Crusher", "Smashed through the weekly task list with an outstanding completion rate."],
  ["on-time-delivery", "onTimeDelivery", "tasks", 90, "%", "monthly", "hard", "percentage", 120, "deadlineSlayer", "medal", "On-Time Delivery", "Deliver 90% of tasks before their due date this month", "Deadline Slayer", "Delivered nearly every task ahead of schedule. Reliability at its finest."],
  ["estimation-accuracy", "estimationAccuracy", "tasks", 75, "%", "monthly", "hard", "percentage", 120, "oracle", "star", "Estimation Accuracy", "Keep time estimates within 20% of actuals for 75% of tasks", "Oracle", "Predicted task durations with remarkable precision. Planning perfected."],
  ["billable-hours", "billableHours", "projects", 70, "%", "monthly", "medium", "percentage", 75, "revenueEngine", "dollar", "Billable Hours Target", "Achieve 70% billable hours ratio this month", "Revenue Engine", "Maximized billable output, directly driving the bottom line."],
  ["budget-adherence", "budgetAdherence", "projects", 100, "%", "quarterly", "hard", "percentage", 400, "budgetGuardian", "award", "Project Budget Adherence", "Keep project spending within allocated budget", "Budget Guardian", "Kept the project within budget through careful resource management."],
  ["milestone-delivery", "milestoneDelivery", "projects", 90, "%", "quarterly", "hard", "percentage", 400, "milestoneMaster", "medal", "Milestone Delivery", "Deliver 90% of project milestones on schedule", "Milestone Master", "Delivered project milestones on schedule with surgical precision."],
  ["expense-control", "expenseControl", "financial", 100, "%", "monthly", "medium", "percentage", 75, "costSentinel", "award", "Expense Control", "Keep operating expenses within monthly budget", "Cost Sentinel", "Kept expenses disciplined and within budget. Financial stewardship at its best."],
  ["invoice-collection", "invoiceCollection", "financial", 95, "%", "monthly", "medium", "percentage", 75, "cashFlowCommander", "dollar", "Invoice Collection Rate", "Collect payment on 95% of issued invoices", "Cash Flow Commander", "Maintained an exceptional invoice collection rate, keeping cash flowing."],
  ["revenue-target", "revenueTarget", "financial", 10000, "", "monthly", "hard", "currency", 120, "revenueChampion", "dollar", "Revenue Target", "Reach the revenue target for this period", "Revenue Champion", "Hit the revenue target, fueling the company's growth trajectory."],
  ["shift-attendance", "shiftAttendance", "attendance", 95, "%", "monthly", "easy", "percentage", 50, "reliabilityStar", "star", "Shift Attendance", "Maintain 95% shift attendance rate this month", "Reliability Star", "Showed up consistently — the backbone of a dependable team."],
  ["utilization-rate", "utilizationRate", "attendance", 85, "%", "monthly", "medium", "percentage", 75, "efficiencyExpert", "clock", "Utilization Rate", "Achieve 85% utilization of contracted hours", "Efficiency Expert", "Maximized utilization of contracted hours with remarkable efficiency."],
  ["quarterly-productivity", "quarterlyProductivity", "productivity", 85, "%", "quarterly", "hard", "percentage", 400, "relentlessEngine", "flame", "Quarterly Productivity Excellence", "Maintain 85%+ productive hours ratio for an entire quarter", "Relentless Engine", "Sustained peak productivity across an entire quarter. A true force of nature."],
  ["quarterly-delivery-streak", "quarterlyDeliveryStreak", "tasks", 95, "%", "quarterly", "hard", "percentage", 400, "deliveryMachine", "medal", "Perfect Delivery Quarter", "Complete 95% of all tasks on time for the entire quarter", "Delivery Machine", "Near-perfect on-time delivery sustained across a full quarter. Unmatched reliability."],
  ["quarterly-revenue-growth", "quarterlyRevenueGrowth", "financial", 15, "%", "quarterly", "hard", "percentage", 400, "growthCatalyst", "dollar", "Revenue Growth Target", "Achieve 15% revenue growth compared to the previous quarter", "Growth Catalyst", "Drove significant revenue growth, proving that ambition and execution go hand in hand."],
  ["annual-productivity-champion", "annualProductivityChampion", "productivity", 80, "%", "yearly", "hard", "percentage", 1500, "titanOfTime", "trophy", "Annual Productivity Champion", "Maintain 80%+ productive hours ratio for the entire year", "Titan of Time", "A full year of consistent, high-caliber productivity. This is what mastery looks like."],
  ["annual-perfect-attendance", "annualPerfectAttendance", "attendance", 98, "%", "yearly", "hard", "percentage", 1500, "theUnbreakable", "medal", "Iron Attendance", "Achieve 98%+ shift attendance for the entire year", "The Unbreakable", "A full year of near-perfect attendance. The definition of dependable."],
  ["annual-revenue-target", "annualRevenueTarget", "financial", 100000, "", "yearly", "hard", "currency", 1500, "revenueTitan", "dollar", "Annual Revenue Milestone", "Hit the annual revenue target for your department or team", "Revenue Titan", "Delivered on the biggest number that matters. The annual revenue target — conquered."],
  ["annual-project-excellence", "annualProjectExcellence", "projects", 100, "%", "yearly", "hard", "percentage", 1500, "architectOfSuccess", "trophy", "Project Excellence Award", "Deliver all project milestones on time and under budget for the year", "Architect of Success", "Every milestone met. Every budget honored. A year of flawless project execution."],
];

const categoryOf = (id: TemplateCategoryId) => GOAL_TEMPLATE_CATEGORIES.find((c) => c.id === id)!;

export const BUILT_IN_GOAL_TEMPLATES: readonly BuiltInTemplate[] = ROWS.map(
  ([id, i18nKey, category, defaultTarget, unitValue, timeFrame, difficulty, measurementType, rewardPoints, awardKey, awardIcon, title, description, awardTitle, awardDescription]) => ({
    id,
    title,
    description,
    i18nKey,
    category,
    icon: categoryOf(category).icon,
    defaultTarget,
    unit: unitValue,
    timeFrame,
    difficulty,
    measurementType,
    rewardPoints,
    award: { title: awardTitle, description: awardDescription, icon: awardIcon, category: categoryOf(category).label, i18nKey: awardKey },
  }),
);

export const GENERIC_AWARDS = {
  genericConqueror: "Goal Conqueror",
  genericAchiever: "Goal Achiever",
  genericChampion: "Goal Champion",
} as const;
