// The bell of the dashboard header: a red dot while anything is unread, and a
// panel under it with the latest 50 notifications. Opening an item marks it
// read and goes to what it is about; failed reads show an empty panel and
// failed changes leave the list as it is until its next refresh. Render
// thread only.
import { Bell } from "lucide-react";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { entityId } from "../../api/records/identity";
import { listOf } from "../../api/resources/rest-resource";
import { Tooltip } from "../../ui/blocks/tooltip";
import { focusRing } from "../../ui/design/recipes";
import { FloatingPanel } from "../../ui/layers/floating-panel";
import { focusableIn, useFocusTrap } from "../../ui/layers/focus-trap";
import { rightAlignedLeft, type Box, type Viewport } from "../../ui/layers/placement";
import { useCloseOnScroll } from "../../ui/layers/use-close-on-scroll";
import { useEscapeLayer } from "../../ui/layers/use-escape-layer";
import { useOutsidePress } from "../../ui/layers/use-outside-press";
import { cn } from "../../lib/cn";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import {
  useDeleteNotification,
  useMarkAllNotificationsRead,
  useMarkNotificationRead,
  useNotifications,
  useUnreadNotificationCount,
} from "./api/header-queries";
import { notificationTarget } from "./notification-route";
import { NotificationsPanel, type HeaderNotification } from "./notifications-panel";

const PANEL_WIDTH = 380;
const PANEL_MAX_HEIGHT = 480;
const PANEL_GAP = 8;

const firstControl = (panel: HTMLElement) => focusableIn(panel)[0] ?? null;

const preparePanel = () => ({ width: `${PANEL_WIDTH}px`, maxHeight: `${PANEL_MAX_HEIGHT}px` });
const placePanel = (bell: Box, size: { width: number }, vp: Viewport) => ({
  top: bell.bottom + PANEL_GAP,
  left: rightAlignedLeft(bell, size.width, vp),
});

export function NotificationsBell() {
  const { t } = useTranslation("common");
  const navigate = useNavigate();
  const checks = usePermissions();
  const [open, setOpen] = useState(false);
  const bellRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  const close = () => setOpen(false);
  useOutsidePress(open, [bellRef, panelRef], close);
  useEscapeLayer(open, () => {
    close();
    bellRef.current?.focus();
  });
  useCloseOnScroll(open, close);
  // Keyboard users land in the panel and stay there until it closes.
  useFocusTrap(open, panelRef, firstControl);

  const unread = useUnreadNotificationCount().data?.count ?? 0;
  const list = useNotifications({ limit: 50 });
  const notifications = listOf<HeaderNotification>(list.data);
  const markRead = useMarkNotificationRead();
  const markAll = useMarkAllNotificationsRead();
  const remove = useDeleteNotification();
  const ignore = () => undefined;

  const openItem = (n: HeaderNotification) => {
    const id = entityId(n);
    if (!n.is_read && id) markRead.mutate(id, { onError: ignore });
    const target = notificationTarget(n, checks);
    if (target === null) return;
    close();
    void navigate(target);
  };

  return (
    <>
      <Tooltip content={t("notifications")} placement="bottom">
        <button
          ref={bellRef}
          type="button"
          aria-label={t("notificationsUnread", { count: unread })}
          aria-haspopup="dialog"
          aria-expanded={open}
          data-tour="header-notifications"
          className={cn(
            focusRing,
            "relative inline-flex h-[26px] w-[26px] items-center justify-center rounded-md text-muted-foreground transition-colors hover:bg-muted hover:text-foreground",
            open && "bg-muted text-foreground",
          )}
          onClick={() => setOpen((v) => !v)}
        >
          <Bell aria-hidden="true" className="h-4 w-4" />
          {unread > 0 ? (
            <span aria-hidden="true" className="absolute top-[3px] right-[4px] h-2 w-2 rounded-full bg-destructive ring-2 ring-background" />
          ) : null}
        </button>
      </Tooltip>
      {open ? (
        <FloatingPanel
          anchorRef={bellRef}
          panelRef={panelRef}
          prepare={preparePanel}
          place={placePanel}
          role="dialog"
          aria-label={t("notifications")}
          tabIndex={-1}
          className="flex flex-col overflow-hidden p-0"
        >
          <NotificationsPanel
            notifications={list.isError ? [] : notifications}
            unread={unread}
            onOpen={openItem}
            onMarkAll={() => markAll.mutate(undefined, { onError: ignore })}
            onDismiss={(n) => {
              const id = entityId(n);
              if (id) remove.mutate(id, { onError: ignore });
            }}
          />
        </FloatingPanel>
      ) : null}
    </>
  );
}
