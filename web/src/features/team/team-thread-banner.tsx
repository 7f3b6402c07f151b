// The line over the members table that names who reads the team's thread,
// with a link into it when the service gave its conversation.
import { MessagesSquare } from "lucide-react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router";

import { unwrapRecord } from "./use-team-page-data";

type Roster = { exists?: boolean; participants?: { name?: string; kind?: string }[]; conversation_id?: string | null };

export function threadRoster(reply: unknown): { names: { name: string; ai: boolean }[]; conversationId: string } | null {
  const roster = unwrapRecord<Roster>(reply);
  if (!roster?.exists) return null;
  const names = (roster.participants ?? []).map((p) => ({ name: p.name ?? "", ai: p.kind === "ai" }));
  return { names, conversationId: typeof roster.conversation_id === "string" ? roster.conversation_id : "" };
}

export function TeamThreadBanner({ roster }: { roster: unknown }) {
  const { t } = useTranslation("team");
  const thread = threadRoster(roster);
  if (!thread) return null;
  const names = thread.names.map((p) => (p.ai ? t("teamThreadAiName", { name: p.name }) : p.name)).join(", ");
  return (
    <p className="flex flex-wrap items-center gap-1.5 rounded-md border border-border bg-muted/40 px-3 py-2 text-sm text-muted-foreground" data-testid="team-thread-banner">
      <MessagesSquare aria-hidden="true" className="h-4 w-4" />
      <span className="font-medium text-foreground">{t("teamThreadTitle")}</span>
      <span aria-hidden="true">·</span>
      <span>{t("teamThreadMembers", { names })}</span>
      {thread.conversationId ? (
        <Link className="ml-auto font-medium text-primary hover:underline" to={`/chat?c=${encodeURIComponent(thread.conversationId)}`}>
          {t("teamThreadOpen")}
        </Link>
      ) : null}
    </p>
  );
}
