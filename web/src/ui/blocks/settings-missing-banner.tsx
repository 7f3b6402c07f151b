// A slim notice that a company setting a page relies on is missing, with a
// button to the settings tab that sets it.
import type { LucideIcon } from "lucide-react";
import { useNavigate } from "react-router";

import { cn } from "../../lib/cn";
import { buttonSecondary } from "../design/recipes";

export type SettingsMissingBannerProps = {
  icon: LucideIcon;
  title: string;
  message: string;
  ctaLabel: string;
  settingsSubTab: string;
  className?: string;
};

export function SettingsMissingBanner({ icon: Icon, title, message, ctaLabel, settingsSubTab, className }: SettingsMissingBannerProps) {
  const navigate = useNavigate();
  return (
    <div
      role="status"
      className={cn("flex items-center gap-3 rounded-md border border-idle/40 bg-idle/10 px-3 py-2 text-sm text-foreground", className)}
    >
      <Icon aria-hidden="true" className="h-4 w-4 shrink-0 text-idle" />
      <p className="min-w-0 flex-1">
        <span className="font-medium">{title}</span>
        {" — "}
        <span className="text-muted-foreground">{message}</span>
      </p>
      <button
        type="button"
        className={cn(buttonSecondary, "h-8 shrink-0 px-3 text-xs")}
        onClick={() => navigate(`/organization?tab=settings&sub=${encodeURIComponent(settingsSubTab)}`)}
      >
        {ctaLabel}
      </button>
    </div>
  );
}
