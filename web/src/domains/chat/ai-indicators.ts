// Whether an AI employee is expected to be answering in a conversation: by
// the reason its session runs, the age of the latest message and, in a team
// thread, whom that message addressed.
import type { ChatMessage, ConversationParticipant } from "../../api/records/communication";
import { idText } from "../../api/records/identity";

export type AiIndicatorState = "thinking" | "busy";

const MINUTE = 60_000;
const HALTED: ReadonlySet<string> = new Set(["paused", "suspended", "error"]);

export function isHaltedAiState(state: string | null | undefined): boolean {
  return HALTED.has(state ?? "");
}

export function expectedAiState(sessionReason: string | null | undefined, ageMs: number): AiIndicatorState | null {
  switch (sessionReason) {
    case "chat":
      return ageMs < 30 * MINUTE ? "thinking" : null;
    case "shift":
    case "manual":
    case "incident":
      return ageMs < 30 * MINUTE ? "busy" : null;
    default:
      return ageMs < 90_000 ? "thinking" : null;
  }
}

export function latestMessage(messages: readonly ChatMessage[]): ChatMessage | undefined {
  for (let i = messages.length - 1; i >= 0; i -= 1) {
    if (!messages[i]!.deleted_at) return messages[i];
  }
  return undefined;
}

export function messageAge(message: ChatMessage | undefined, now: number): number | null {
  const at = message?.created_at ? new Date(message.created_at).getTime() : Number.NaN;
  return Number.isNaN(at) ? null : now - at;
}

// "**To Ana, Boris:**" at the start of an AI's reply names whom it addresses.
const ADDRESSEE_LINE = /^\*\*To ([^*:]+):\*\*/u;

export function addresseeNames(body: string | undefined): string[] {
  const match = ADDRESSEE_LINE.exec((body ?? "").trimStart());
  if (!match) return [];
  return match[1]!
    .split(",")
    .map((name) => name.trim())
    .filter(Boolean);
}

const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

export function mentionsHandle(body: string | undefined, handle: string | undefined): boolean {
  const clean = (handle ?? "").replace(/[^\p{L}\p{N}_-]/gu, "");
  if (!clean) return false;
  return new RegExp(`@${escapeRegExp(clean)}(?![\\p{L}\\p{N}_-])`, "iu").test(body ?? "");
}

export type AiIndicator = { employeeId: string; name: string; state: AiIndicatorState };

// The team thread's AI members that the latest message addressed and that
// are expected to be answering it.
export function teamThreadIndicators(
  participants: readonly ConversationParticipant[],
  messages: readonly ChatMessage[],
  now: number,
): AiIndicator[] {
  const latest = latestMessage(messages);
  const age = messageAge(latest, now);
  if (!latest || age === null) return [];
  const author = idText(latest.author_employee_id);
  const candidates = participants.filter(
    (p) => p.ai && idText(p.employee_id) && idText(p.employee_id) !== author && p.ai.is_active !== false && !isHaltedAiState(p.ai.state),
  );
  let addressed: ConversationParticipant[];
  if (latest.author_kind === "ai") {
    const names = addresseeNames(latest.body);
    addressed = candidates.filter((p) => names.includes((p.name ?? "").trim()));
  } else if (Array.isArray(latest.woken_ai_ids) && latest.woken_ai_ids.length > 0) {
    const woken = new Set(latest.woken_ai_ids.map(idText));
    addressed = candidates.filter((p) => woken.has(idText(p.employee_id)));
  } else {
    addressed = candidates.filter((p) => mentionsHandle(latest.body, p.ai?.handle));
  }
  return addressed.flatMap((p) => {
    const state = expectedAiState(p.ai?.session_reason, age);
    return state ? [{ employeeId: idText(p.employee_id), name: p.name ?? "", state }] : [];
  });
}

export type DirectAi = { state?: string; session_reason?: string | null; is_active?: boolean | undefined };

// In a private thread with one AI employee: its indicator while a person's
// message waits for it.
export function directThreadIndicator(ai: DirectAi | null | undefined, messages: readonly ChatMessage[], now: number): AiIndicatorState | null {
  const latest = latestMessage(messages);
  const age = messageAge(latest, now);
  if (!ai || !latest || age === null || latest.author_kind === "ai") return null;
  if (isHaltedAiState(ai.state) || ai.is_active === false) return null;
  return expectedAiState(ai.session_reason, age);
}
