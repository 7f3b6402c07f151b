// The segmented bar that picks the company settings' sub-tab.
import { Building2, CalendarDays, Globe, ShieldCheck, Wallet, type LucideIcon } from "lucide-react";
import { useTranslation } from "react-i18next";

import { SETTINGS_SUB_TABS, type SettingsSubTab } from "../../../domains/organization/page/org-tabs";
import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";

const ICONS: Record<SettingsSubTab, LucideIcon> = {
  general: Building2,
  leave: CalendarDays,
  compliance: ShieldCheck,
  payroll: Wallet,
  domain: Globe,
};

export type SettingsSubTabBarProps = { active: SettingsSubTab; onChange: (sub: SettingsSubTab) => void };

export function SettingsSubTabBar({ active, onChange }: SettingsSubTabBarProps) {
  const { t } = useTranslation("organization");
  return (
    <div role="tablist" data-tour="org-settings-tabs" className="flex flex-wrap gap-1 rounded-lg border border-border bg-muted/50 p-1">
      {SETTINGS_SUB_TABS.map((tab) => {
        const Icon = ICONS[tab.id];
        const on = tab.id === active;
        return (
          <button
            key={tab.id}
            type="button"
            role="tab"
            id={`org-settings-sub-${tab.id}`}
            aria-selected={on}
            onClick={() => onChange(tab.id)}
            className={cn(
              focusRing,
              "inline-flex items-center gap-2 rounded-md px-3 py-1.5 text-sm font-medium transition-colors",
              on ? "border border-border bg-card text-foreground shadow-sm" : "border border-transparent text-muted-foreground hover:text-foreground",
            )}
          >
            <Icon aria-hidden="true" className="h-4 w-4" />
            {t(tab.labelKey)}
          </button>
        );
      })}
    </div>
  );
}
