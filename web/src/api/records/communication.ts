// Records of chat, approvals and notifications.
import type { Identified, ServiceId } from "./identity";

export type ConversationKind = "client" | "internal" | "dm" | "group" | "war_room" | "ai" | "ai_team";

export type ConversationParticipant = {
  kind?: string;
  employee_id?: ServiceId;
  contact_id?: ServiceId;
  name?: string;
  role_label?: string;
  // AI employees carry their handle and running state.
  ai?: { handle?: string; is_active?: boolean; state?: string; session_reason?: string | null } | null;
};

export type Conversation = Identified & {
  kind?: ConversationKind;
  title?: string;
  client_id?: ServiceId | null;
  client_name?: string;
  participants?: ConversationParticipant[];
  last_message?: string | Record<string, unknown> | null;
  last_message_at?: string | null;
  unread_count?: number;
  ai_team_id?: ServiceId | null;
};

export type ChatMessage = {
  _id: string;
  // `internal` marks a note that only staff see.
  type?: string;
  conversation_id?: ServiceId;
  author_id?: ServiceId;
  author_kind?: string;
  author_employee_id?: ServiceId;
  author_name?: string;
  body?: string;
  reactions?: Record<string, unknown> | unknown[];
  edited_at?: string | null;
  deleted_at?: string | null;
  created_at?: string;
  // In an AI team thread: the AI employees a person's message woke.
  woken_ai_ids?: ServiceId[];
};

export type ChatMessagePage = { data: ChatMessage[]; has_more?: boolean };

export type ApprovalRequest = Identified & {
  request_number?: string;
  entity_type?: string;
  request_type?: string;
  status?: string;
  requester_id?: ServiceId;
  approver_id?: ServiceId | null;
  decision_at?: string | null;
  decision_comment?: string | null;
  decided_by_ai?: boolean;
  decider_id?: ServiceId | null;
  approved_items?: unknown[];
  execution_status?: string;
  execution_result?: unknown;
  undone_at?: string | null;
  standing_grant_id?: ServiceId | null;
  pr_url?: string | null;
};

export type StandingGrant = Identified & Record<string, unknown>;

export type Notification = Identified & {
  type?: string;
  entity_type?: string;
  entity_id?: ServiceId;
  is_read?: boolean;
  created_at?: string;
  title?: string;
  message?: string;
};

export type NotificationPreferences = Record<string, unknown>;

export type WorkforceNotice = Identified & Record<string, unknown>;
