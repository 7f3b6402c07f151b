// The AI indicators of an AI thread or a team's AI thread, with the clock
// taken again every 10 s while one may show so that it ends on time.
import { useEffect, useState } from "react";

import type { ChatMessage, Conversation } from "../../../api/records/communication";
import { idText } from "../../../api/records/identity";
import { useAiEmployee } from "../../../api/resources/people/ai-employees";
import { directThreadIndicator, teamThreadIndicators, type AiIndicator } from "../ai-indicators";

export function useAiIndicators(kind: string, conversation: Conversation | undefined, messages: readonly ChatMessage[], ownEmployeeId: string, title: string, fallbackName: string): AiIndicator[] {
  const [now, setNow] = useState(() => Date.now());
  const isAi = kind === "ai";
  const aiAuthor = isAi ? messages.find((m) => m.author_kind === "ai")?.author_employee_id : undefined;
  const otherStaff = (conversation?.participants ?? []).find((p) => p.kind === "employee" && idText(p.employee_id) !== ownEmployeeId);
  const aiId = isAi ? idText(aiAuthor) || idText(otherStaff?.employee_id) : "";
  const record = useAiEmployee(aiId || null).data;

  let indicators: AiIndicator[] = [];
  if (isAi && record) {
    const state = directThreadIndicator({ ...record.ai, is_active: record.status?.is_active }, messages, now);
    if (state) indicators = [{ employeeId: aiId, name: title || fallbackName, state }];
  } else if (kind === "ai_team" && conversation?.ai_team_id) {
    indicators = teamThreadIndicators(conversation.participants ?? [], messages, now);
  }
  const active = (isAi || kind === "ai_team") && messages.length > 0;
  useEffect(() => {
    if (!active) return undefined;
    const timer = window.setInterval(() => setNow(Date.now()), 10_000);
    return () => window.clearInterval(timer);
  }, [active]);
  return indicators;
}
