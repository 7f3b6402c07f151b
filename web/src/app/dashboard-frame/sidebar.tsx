// `Sidebar`: the dashboard's navigation column. Shows the groups and items the
// signed-in user may open, the chat unread badge, the update button and a
// footer with the profile, legal and settings buttons. Width follows
// `useSidebarStore`.
import { ChevronsLeft, ChevronsRight, Scale, Settings } from "lucide-react";
import { lazy, Suspense, useState } from "react";
import { useTranslation } from "react-i18next";
import { useLocation, useNavigate } from "react-router";

import { useChatUnreadCount } from "../../api/resources/communication/chat";
import { Tooltip } from "../../ui/blocks/tooltip";
import { cn } from "../../lib/cn";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { useAuthStore } from "../../stores/auth-store";
import { useSidebarStore } from "./sidebar-store";
import { UpdateButton } from "./update-button";
import { usePageTable } from "./page-table-context";
import { visibleGroups, type SidebarItem } from "./page-table";
import { chatBadgeText, isItemActive, LEVEL_LABEL_KEYS, sidebarInitials } from "./sidebar-items";

// The profile drawer comes with its code when it is first opened, not with
// every dashboard.
const ProfileDrawer = lazy(() => import("../../domains/people/profile-drawer").then((m) => ({ default: m.ProfileDrawer })));

type ItemButtonProps = { item: SidebarItem; active: boolean; collapsed: boolean; badge: string | null; badgeLabel?: string };

function ItemButton({ item, active, collapsed, badge, badgeLabel }: ItemButtonProps) {
  const { t } = useTranslation("sidebar");
  const navigate = useNavigate();
  const Icon = item.icon;
  const label = t(item.label);
  const button = (
    <button
      type="button"
      aria-current={active ? "page" : undefined}
      aria-label={collapsed ? label : undefined}
      onClick={() => navigate(item.path)}
      className={cn(
        "relative flex min-h-9 w-full items-center gap-3 rounded-md px-3 py-1.5 text-left text-sm leading-tight transition-colors",
        active ? "bg-accent text-foreground font-medium" : "text-muted-foreground hover:bg-muted hover:text-foreground",
        collapsed && "justify-center px-0",
      )}
    >
      <Icon aria-hidden="true" className="h-4 w-4 shrink-0" />
      {collapsed ? null : <span className="min-w-0 break-words">{label}</span>}
      {badge ? (
        <span
          aria-label={badgeLabel}
          className={cn(
            "rounded-full bg-primary px-1.5 text-[10px] font-semibold leading-4 text-primary-foreground",
            collapsed ? "absolute right-1 top-0.5" : "ml-auto",
          )}
        >
          {badge}
        </span>
      ) : null}
    </button>
  );
  return collapsed ? (
    <Tooltip content={label} triggerClassName="flex w-full">
      {button}
    </Tooltip>
  ) : (
    button
  );
}

function SidebarFooter({ collapsed }: { collapsed: boolean }) {
  const { t } = useTranslation("sidebar");
  const navigate = useNavigate();
  const name = useAuthStore((s) => s.employee?.name);
  const { accessLevel } = usePermissions();
  const levelLabel = accessLevel ? t(LEVEL_LABEL_KEYS[accessLevel]) : null;
  const [profileOpen, setProfileOpen] = useState(false);
  const iconButton = "inline-flex h-8 w-8 items-center justify-center rounded-md text-muted-foreground hover:bg-muted hover:text-foreground";
  return (
    <div className={cn("flex items-center gap-1 border-t border-border p-3", collapsed && "flex-col")}>
      <Suspense fallback={null}>{profileOpen && <ProfileDrawer open onClose={() => setProfileOpen(false)} />}</Suspense>
      <Tooltip content={t("profileTooltip")} triggerClassName="flex min-w-0 flex-1">
        <button
          type="button"
          aria-label={t("profileTooltip")}
          aria-haspopup="dialog"
          className="flex min-w-0 flex-1 items-center gap-2 text-left"
          onClick={() => setProfileOpen(true)}
        >
          <span className="flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-primary text-[11px] font-semibold text-primary-foreground">
            {sidebarInitials(name)}
          </span>
          {collapsed ? null : (
            <span className="min-w-0">
              <span className="block break-words text-sm leading-tight text-foreground">{name?.trim() ? name : "—"}</span>
              {levelLabel ? <span className="block break-words text-xs leading-tight text-muted-foreground">{levelLabel}</span> : null}
            </span>
          )}
        </button>
      </Tooltip>
      <Tooltip content={t("legalTooltip")}>
        <button type="button" aria-label={t("legalTooltip")} className={iconButton} onClick={() => navigate("/legal")}>
          <Scale aria-hidden="true" className="h-4 w-4" />
        </button>
      </Tooltip>
      <Tooltip content={t("settingsTooltip")}>
        <button type="button" aria-label={t("settingsTooltip")} className={iconButton} onClick={() => navigate("/settings")}>
          <Settings aria-hidden="true" className="h-4 w-4" />
        </button>
      </Tooltip>
    </div>
  );
}

export function Sidebar() {
  const { t } = useTranslation("sidebar");
  const permissions = usePermissions();
  const { pathname } = useLocation();
  const collapsed = useSidebarStore((s) => s.collapsed);
  const toggle = useSidebarStore((s) => s.toggle);
  const unread = useChatUnreadCount().data?.count ?? 0;
  const groups = visibleGroups(usePageTable(), permissions);
  const toggleLabel = collapsed ? t("expandSidebar") : t("collapseSidebar");

  return (
    <nav
      aria-label={t("navigation")}
      className={cn(
        "flex h-full shrink-0 flex-col border-r border-border bg-card transition-[width] duration-200",
        collapsed ? "w-16" : "w-56",
      )}
    >
      <div className={cn("flex p-2", collapsed ? "justify-center" : "justify-end")}>
        <Tooltip content={toggleLabel}>
          <button
            type="button"
            aria-label={toggleLabel}
            onClick={toggle}
            className="inline-flex h-8 w-8 items-center justify-center rounded-md text-muted-foreground hover:bg-muted hover:text-foreground"
          >
            {collapsed ? <ChevronsRight aria-hidden="true" className="h-4 w-4" /> : <ChevronsLeft aria-hidden="true" className="h-4 w-4" />}
          </button>
        </Tooltip>
      </div>
      <div className="flex-1 overflow-y-auto px-2 pb-2">
        {groups.map((group) => (
          <section key={group.label} aria-label={t(group.label)} className="mb-3">
            {collapsed ? (
              <hr className="mx-2 mb-2 border-border" />
            ) : (
              <h2 className="px-3 pb-1 text-[11px] font-semibold uppercase tracking-wide text-muted-foreground">{t(group.label)}</h2>
            )}
            <ul className="flex flex-col gap-0.5">
              {group.items.map((item) => {
                const badge = item.label === "chat" ? chatBadgeText(unread, collapsed) : null;
                return (
                  <li key={item.path}>
                    <ItemButton
                      item={item}
                      active={isItemActive(item.path, pathname)}
                      collapsed={collapsed}
                      badge={badge}
                      badgeLabel={badge ? t("chat:unreadCount", { count: unread }) : undefined}
                    />
                  </li>
                );
              })}
            </ul>
          </section>
        ))}
      </div>
      <UpdateButton collapsed={collapsed} />
      <SidebarFooter collapsed={collapsed} />
    </nav>
  );
}
