// Replies of the service that are not resource records.

export type ServerTime = { unix_ms: number };

export type GoalCelebration = {
  title: string;
  rewardPoints: number;
  difficulty: string;
  trackingType: string;
};

export type GoalProgressReply = { celebrations?: GoalCelebration[] };

export type PeriodRow = Record<string, unknown>;

export type AttributionBreakdown = {
  assigned: { kind: string; id: string; minutes: number; first_date?: string; last_date?: string }[];
  unassigned_minutes: number;
  days?: { date: string; unassigned_minutes: number }[];
};

// A period is "yyyy-MM" for a month or "yyyy-Qn" for a quarter. Every
// amount is in `currency`; `currency_breakdown` lists the currencies the
// tenant holds records in.
export type ProfitAndLoss = {
  summary?: { total_revenue?: number; total_costs?: number; net_profit?: number; profit_margin?: number };
  revenue?: {
    by_period?: { period: string; amount: number }[];
    by_client?: { client_id: string; client_name?: string | null; amount: number }[];
    by_project?: { project_id: string; project_name?: string | null; amount: number }[];
  };
  costs?: {
    payroll?: number;
    operating_expenses?: number;
    vendor_bills?: number;
    total?: number;
    by_period?: { period: string; payroll?: number; operating?: number; vendor?: number }[];
  };
  trends?: { period: string; revenue: number; costs?: number; profit: number }[];
  currency?: string;
  currency_breakdown?: unknown[];
};

export type ChangelogEntry = { version: string; date: string; notes: string };

export type CountReply = { count: number } | number;

export type TermsStatus = {
  requires_reacceptance?: boolean;
  tos_version_latest?: string;
  tos_version_required?: string;
  privacy_version_latest?: string;
  privacy_version_required?: string;
  dpa_version_latest?: string;
  dpa_version_required?: string;
  [field: string]: unknown;
};

export type AiLevers = { ai_deciders_enabled?: boolean; ai_merges_enabled?: boolean; [field: string]: unknown };
