// The client's newest incidents and change requests in its support tab, each
// list with its way into the support page filtered to the client, and the
// loading, empty and failed states of the two lists.
import { ArrowRight } from "lucide-react";
import { useTranslation } from "react-i18next";

import { buttonSecondary, card, focusRing } from "../../../ui/design/recipes";
import { formatSupportDate } from "./freeze-periods";
import { statusTone, type RecentItem } from "./support-plan";
import { ToneBadge } from "../../../ui/status/tone-badge";

export function SupportStatusPill({ status, tone }: { status: string; tone: string }) {
  const { t } = useTranslation("clients");
  return <ToneBadge tone={tone} size="xs" withDot={false} label={t(`statusPill_${status}`, { defaultValue: status.replace(/_/g, " ") })} />;
}

export function EmptyListNote({ text }: { text: string }) {
  return <p className="rounded-md border border-dashed border-border px-3 py-3 text-center text-sm text-muted-foreground italic">{text}</p>;
}

export type RecentListState = { items: readonly RecentItem[]; loading: boolean; failed: boolean; onRetry: () => void };

export type RecentSupportListProps = RecentListState & { title: string; linkLabel: string; emptyText: string; onOpenAll: () => void };

export function RecentSupportList({ title, linkLabel, emptyText, onOpenAll, items, loading, failed, onRetry }: RecentSupportListProps) {
  const { t } = useTranslation("clients");
  const body = () => {
    if (failed) {
      return (
        <div role="alert" className="flex items-center justify-between gap-3 rounded-md border border-destructive/40 bg-destructive/10 px-3 py-2 text-sm">
          <span>{t("supportListLoadFailed")}</span>
          <button type="button" className={`${buttonSecondary} h-7 px-2.5 text-xs`} onClick={onRetry}>
            {t("common:tryAgain")}
          </button>
        </div>
      );
    }
    if (loading) return <p role="status" className="px-1 py-3 text-sm text-muted-foreground">{t("common:loading")}</p>;
    if (items.length === 0) return <EmptyListNote text={emptyText} />;
    return (
      <ul className={`${card} divide-y divide-border`}>
        {items.map((item) => (
          <li key={item.key} className="flex items-center gap-3 px-3 py-2 text-sm">
            <ToneBadge tone={item.badgeTone} size="xs" withDot={false} label={item.badge} />
            <span className="shrink-0 font-mono text-xs text-muted-foreground">{item.number}</span>
            <span className="min-w-0 flex-1 truncate text-foreground">{item.subject}</span>
            <span className="shrink-0 text-xs text-muted-foreground tabular-nums">{formatSupportDate(item.date)}</span>
            <SupportStatusPill status={item.status} tone={statusTone(item.status)} />
          </li>
        ))}
      </ul>
    );
  };
  return (
    <section className="flex min-w-0 flex-col gap-2" aria-label={title}>
      <div className="flex items-center justify-between gap-2">
        <h3 className="text-sm font-semibold text-foreground">{title}</h3>
        <button type="button" className={`${focusRing} inline-flex items-center gap-1 rounded text-xs font-medium text-primary hover:underline`} onClick={onOpenAll}>
          {linkLabel}
          <ArrowRight aria-hidden="true" className="h-3.5 w-3.5" />
        </button>
      </div>
      {body()}
    </section>
  );
}
