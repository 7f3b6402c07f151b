// Appearance: the three themes as cards, the current one marked; a press
// applies it in this window and tells the other.
import { Check, Monitor, Moon, Palette, Sun, type LucideIcon } from "lucide-react";
import { useTranslation } from "react-i18next";

import { focusRing } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { useThemeStore, type Theme } from "../../stores/theme-store";
import { SettingsSection } from "./settings-section";

const CHOICES: ReadonlyArray<{ theme: Theme; icon: LucideIcon }> = [
  { theme: "dark", icon: Moon },
  { theme: "light", icon: Sun },
  { theme: "system", icon: Monitor },
];

export function AppearanceSection() {
  const { t } = useTranslation("settings");
  const current = useThemeStore((s) => s.theme);
  const setTheme = useThemeStore((s) => s.setTheme);
  return (
    <SettingsSection icon={Palette} title={t("appearance.title")}>
      <div className="grid gap-3 sm:grid-cols-3">
        {CHOICES.map(({ theme, icon: Icon }) => {
          const chosen = theme === current;
          return (
            <button
              key={theme}
              type="button"
              aria-pressed={chosen}
              onClick={() => setTheme(theme)}
              className={cn(
                focusRing,
                "relative flex items-start gap-3 rounded-md border p-4 text-left transition-colors",
                chosen ? "border-primary bg-primary/10" : "border-border hover:bg-muted",
              )}
            >
              <Icon aria-hidden="true" className="mt-0.5 h-5 w-5 shrink-0 text-muted-foreground" />
              <span className="min-w-0">
                <span className="block text-sm font-medium text-foreground">{t(`appearance.${theme}`)}</span>
                <span className="block text-xs text-muted-foreground">{t(`appearance.${theme}Description`)}</span>
              </span>
              {chosen ? <Check aria-hidden="true" className="absolute top-3 right-3 h-4 w-4 text-primary" /> : null}
            </button>
          );
        })}
      </div>
    </SettingsSection>
  );
}
