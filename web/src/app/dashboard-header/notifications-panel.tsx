// The contents of the bell's panel: the head with "mark all as read", then
// the notifications, newest as the service orders them, or the empty state.
// Presentational; the bell owns the data and the changes.
import { formatDistanceToNow } from "date-fns";
import { BellOff, X } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { Notification } from "../../api/records/communication";
import { focusRing } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { notificationLook, TONE_CIRCLE, TONE_TEXT } from "./notification-style";

export type HeaderNotification = Notification & { action?: string | null };

export type NotificationsPanelProps = {
  notifications: readonly HeaderNotification[];
  unread: number;
  onOpen: (n: HeaderNotification) => void;
  onMarkAll: () => void;
  onDismiss: (n: HeaderNotification) => void;
};

function timeAgo(createdAt: string | undefined): string {
  if (!createdAt) return "";
  const at = new Date(createdAt);
  if (Number.isNaN(at.getTime())) return "";
  return formatDistanceToNow(at, { addSuffix: true, locale: dateLocale() });
}

export function NotificationsPanel({ notifications, unread, onOpen, onMarkAll, onDismiss }: NotificationsPanelProps) {
  const { t } = useTranslation("common");
  return (
    <>
      <div className="flex h-11 shrink-0 items-center justify-between border-b border-border px-4">
        <h2 className="text-sm font-semibold text-foreground">{t("notifications")}</h2>
        {unread > 0 ? (
          <button type="button" className={cn(focusRing, "rounded text-xs font-medium text-primary hover:underline")} onClick={onMarkAll}>
            {t("markAllAsRead")}
          </button>
        ) : null}
      </div>
      {notifications.length === 0 ? (
        <div className="flex flex-col items-center gap-1 px-6 py-10 text-center">
          <span aria-hidden="true" className="mb-1 flex h-11 w-11 items-center justify-center rounded-full bg-muted text-muted-foreground">
            <BellOff className="h-5 w-5" />
          </span>
          <p className="text-sm font-semibold text-foreground">{t("noNotifications")}</p>
          <p className="text-xs text-muted-foreground">{t("allCaughtUp")}</p>
        </div>
      ) : (
        <ul data-scroll-ignore="" className="min-h-0 flex-1 divide-y divide-border overflow-y-auto">
          {notifications.map((n, i) => (
            <NotificationRow key={entityId(n) || i} notification={n} onOpen={onOpen} onDismiss={onDismiss} />
          ))}
        </ul>
      )}
    </>
  );
}

type RowProps = { notification: HeaderNotification; onOpen: (n: HeaderNotification) => void; onDismiss: (n: HeaderNotification) => void };

function NotificationRow({ notification: n, onOpen, onDismiss }: RowProps) {
  const { t } = useTranslation("common");
  const look = notificationLook(n);
  const Icon = look.icon;
  return (
    <li className={cn("group relative flex items-start gap-3 px-4 py-3 hover:bg-muted/60", n.is_read && "opacity-60")}>
      <span
        aria-hidden="true"
        data-tone={look.tone}
        className={cn("mt-0.5 flex h-8 w-8 shrink-0 items-center justify-center rounded-full", look.mutedCircle ? "bg-muted" : TONE_CIRCLE[look.tone], TONE_TEXT[look.tone])}
      >
        <Icon className="h-4 w-4" />
      </span>
      <button type="button" className={cn(focusRing, "min-w-0 flex-1 rounded text-left")} onClick={() => onOpen(n)}>
        <span className="flex items-center gap-1.5">
          {n.is_read ? null : <span aria-hidden="true" className="h-1.5 w-1.5 shrink-0 rounded-full bg-primary" />}
          <span className="truncate text-sm font-medium text-foreground">{n.title}</span>
        </span>
        {n.message ? <span className="mt-0.5 line-clamp-2 text-xs text-muted-foreground">{n.message}</span> : null}
        <span className="mt-1 block text-[11px] text-muted-foreground">{timeAgo(n.created_at)}</span>
      </button>
      <button
        type="button"
        aria-label={t("dismiss")}
        className={cn(focusRing, "inline-flex h-6 w-6 shrink-0 items-center justify-center rounded text-muted-foreground hover:bg-muted hover:text-foreground")}
        onClick={() => onDismiss(n)}
      >
        <X aria-hidden="true" className="h-3.5 w-3.5" />
      </button>
    </li>
  );
}
