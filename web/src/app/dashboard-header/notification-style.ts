// How a notification looks in the bell's list: the icon and colour tone of
// its type, or, for the types about a record, of what happened to it (its
// `action`). Pure.
import {
  AlertTriangle,
  Award,
  Bell,
  Bot,
  Calendar,
  CheckCheck,
  CheckCircle2,
  ClipboardCheck,
  Info,
  MessageSquare,
  Send,
  Siren,
  UserCheck,
  UserPlus,
  Wallet,
  type LucideIcon,
} from "lucide-react";

export type NotificationTone =
  | "terracotta"
  | "sage"
  | "plum"
  | "dusty"
  | "amber"
  | "primary"
  | "blue"
  | "destructive"
  | "emerald"
  | "purple"
  | "muted";

export type NotificationLook = {
  icon: LucideIcon;
  tone: NotificationTone;
  // Record types draw their coloured icon on a neutral circle; the others
  // tint the circle too.
  mutedCircle: boolean;
};

type ActionGroup = { tone: NotificationTone; icon: LucideIcon; actions: readonly string[] };

const ACTION_GROUPS: readonly ActionGroup[] = [
  {
    tone: "terracotta",
    icon: AlertTriangle,
    actions: ["sla_breach", "rejected", "failed", "overdue", "deleted", "member_removed", "escalated", "terminated"],
  },
  {
    tone: "sage",
    icon: CheckCircle2,
    actions: ["approved", "resolved", "completed", "unblocked", "created", "budget_created", "budget_updated", "paid", "finalized", "granted"],
  },
  { tone: "plum", icon: Send, actions: ["submitted"] },
  { tone: "dusty", icon: UserPlus, actions: ["started", "assigned", "member_added", "onboarded", "invited", "sent"] },
];

const OTHER_ACTION: ActionGroup = { tone: "amber", icon: Bell, actions: [] };

// Types whose look follows the action.
export const ACTION_DECIDED_TYPES: ReadonlySet<string> = new Set([
  "incident",
  "change_request",
  "project",
  "milestone",
  "task",
  "subtask",
  "payroll",
  "leave",
  "invoice",
  "goal",
  "award",
  "employee",
  "shift",
  "event",
]);

const TYPE_LOOKS: Readonly<Record<string, { icon: LucideIcon; tone: NotificationTone }>> = {
  approval_request: { icon: ClipboardCheck, tone: "amber" },
  approval_result: { icon: ClipboardCheck, tone: "primary" },
  action_completed: { icon: CheckCheck, tone: "blue" },
  war_room: { icon: Siren, tone: "destructive" },
  chat: { icon: MessageSquare, tone: "primary" },
  ai_escalation: { icon: Bot, tone: "amber" },
  ai_decision: { icon: Bot, tone: "primary" },
  ai_decision_digest: { icon: Bot, tone: "primary" },
  info: { icon: Info, tone: "muted" },
  approval: { icon: ClipboardCheck, tone: "primary" },
  assignment: { icon: UserCheck, tone: "blue" },
  award: { icon: Award, tone: "amber" },
  payroll: { icon: Wallet, tone: "emerald" },
  schedule: { icon: Calendar, tone: "purple" },
  general: { icon: Bell, tone: "muted" },
};

export function actionTone(action: string | null | undefined): NotificationTone {
  return actionGroup(action).tone;
}

function actionGroup(action: string | null | undefined): ActionGroup {
  const key = action ?? "";
  return ACTION_GROUPS.find((g) => g.actions.includes(key)) ?? OTHER_ACTION;
}

export function notificationLook(notification: { type?: string | null; action?: string | null }): NotificationLook {
  const type = notification.type ?? "";
  if (ACTION_DECIDED_TYPES.has(type)) {
    const group = actionGroup(notification.action);
    return { icon: group.icon, tone: group.tone, mutedCircle: true };
  }
  const fixed = Object.hasOwn(TYPE_LOOKS, type) ? TYPE_LOOKS[type]! : { icon: Bell, tone: "muted" as const };
  return { ...fixed, mutedCircle: false };
}

// Literal class names, so the style build finds every one of them.
export const TONE_TEXT: Readonly<Record<NotificationTone, string>> = {
  terracotta: "text-terracotta",
  sage: "text-sage",
  plum: "text-plum",
  dusty: "text-dusty",
  amber: "text-amber",
  primary: "text-primary",
  blue: "text-blue-500",
  destructive: "text-destructive",
  emerald: "text-emerald-500",
  purple: "text-purple-500",
  muted: "text-muted-foreground",
};

export const TONE_CIRCLE: Readonly<Record<NotificationTone, string>> = {
  terracotta: "bg-terracotta/15",
  sage: "bg-sage/15",
  plum: "bg-plum/15",
  dusty: "bg-dusty/15",
  amber: "bg-amber/15",
  primary: "bg-primary/15",
  blue: "bg-blue-500/15",
  destructive: "bg-destructive/15",
  emerald: "bg-emerald-500/15",
  purple: "bg-purple-500/15",
  muted: "bg-muted",
};
