// The getting-started card: the checklist items this user may act on, how
// many are done, and a way to dismiss the card for good on this computer.
import { CheckCircle2, ChevronRight, Circle, X } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { card, iconButton } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { useOnboarding } from "../../guidance/use-onboarding";
import { useChecklistFacts } from "./checklist-facts";
import { ProgressTrack } from "../../ui/blocks/progress-track";

export function SetupProgressCard() {
  const { t } = useTranslation("onboarding");
  const navigate = useNavigate();
  const { shouldShowChecklist, visibleChecklistItems: items, dismissChecklist } = useOnboarding();
  const shown = shouldShowChecklist && items.length > 0;
  const facts = useChecklistFacts(shown);
  if (!shown) return null;

  const completed = items.filter((item) => facts[item.dataCheckKey]).length;
  const percent = Math.round((completed / items.length) * 100);

  return (
    <section aria-label={t("checklist.completeYourSetup")} className={cn(card, "flex flex-col gap-3 p-4")}>
      <div className="flex items-start gap-3">
        <div className="min-w-0 flex-1">
          <h2 className="text-sm font-semibold text-foreground">{t("checklist.completeYourSetup")}</h2>
          <p className="text-xs text-muted-foreground">{t("checklist.progress", { completed, total: items.length })}</p>
        </div>
        <button type="button" className={iconButton} aria-label={t("checklist.dismissChecklist")} title={t("checklist.dismissChecklist")} onClick={dismissChecklist}>
          <X aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
      <ProgressTrack percent={percent} label={t("checklist.completeYourSetup")} fillClassName="bg-primary transition-all" />
      {completed === items.length ? (
        <p className="text-sm text-muted-foreground">{t("checklist.allSetMessage")}</p>
      ) : (
        <ul className="grid gap-1 @min-[720px]/page:grid-cols-2">
          {items.map((item) => {
            const done = facts[item.dataCheckKey];
            return (
              <li key={item.id}>
                <button
                  type="button"
                  disabled={done}
                  onClick={() => navigate(item.route)}
                  className={cn(
                    "flex w-full items-start gap-2 rounded-md px-2 py-1.5 text-left transition-colors",
                    done ? "cursor-default opacity-60" : "hover:bg-muted",
                  )}
                >
                  {done ? (
                    <CheckCircle2 aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-productive" />
                  ) : (
                    <Circle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground" />
                  )}
                  <span className="min-w-0 flex-1">
                    <span className={cn("block text-sm font-medium text-foreground", done && "line-through")}>{t(item.label)}</span>
                    {done ? null : <span className="block text-xs text-muted-foreground">{t(item.description)}</span>}
                  </span>
                  {done ? null : <ChevronRight aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground" />}
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
