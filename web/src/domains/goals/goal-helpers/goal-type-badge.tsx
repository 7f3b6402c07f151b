// A neutral chip naming a goal's type, with the type's icon.
import { useTranslation } from "react-i18next";

import { goalTypeStyle } from "./goal-styles";

export function GoalTypeBadge({ type }: { type: string }) {
  const { t } = useTranslation("goals");
  const style = goalTypeStyle(type);
  const Icon = style.icon;
  return (
    <span className="inline-flex items-center gap-1 rounded-full border border-border bg-muted px-2 py-0.5 text-xs text-muted-foreground">
      <Icon aria-hidden="true" className="h-3 w-3" />
      {t(style.labelKey, { defaultValue: style.label })}
    </span>
  );
}
