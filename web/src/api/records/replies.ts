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

export type ProfitAndLoss = {
  summary?: { total_revenue?: number; net_profit?: number; profit_margin?: number };
  trends?: { period: string; revenue: number; profit: number }[];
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
