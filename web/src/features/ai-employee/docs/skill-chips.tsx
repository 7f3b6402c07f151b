// A row of skill names to pick from, the shown one highlighted (on wide
// pages the skills tab stacks them in a column), and the button that adds a
// skill, which the own skills and the team's playbook both offer.
import { Bot, Plus } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { buttonSecondary, focusRing } from "../../../ui/design/recipes";

export function AddSkillButton({ onClick }: { onClick: () => void }) {
  const { t } = useTranslation("team");
  return (
    <button type="button" className={buttonSecondary} onClick={onClick}>
      <Plus aria-hidden="true" className="h-4 w-4" />
      {t("aiDetailAddSkill")}
    </button>
  );
}

export type SkillChip = { name: string; version?: number; byAi?: boolean; note?: string };

export type SkillChipsProps = { chips: readonly SkillChip[]; shown: string | null; onPick: (name: string) => void; label: string; className?: string };

export function SkillChips({ chips, shown, onPick, label, className }: SkillChipsProps) {
  const { t } = useTranslation("team");
  return (
    <ul aria-label={label} className={cn("flex flex-wrap gap-2", className)}>
      {chips.map((chip) => {
        const active = chip.name === shown;
        return (
          <li key={chip.name}>
            <button
              type="button"
              aria-pressed={active}
              onClick={() => onPick(chip.name)}
              className={cn(
                focusRing,
                "inline-flex max-w-full items-center gap-1.5 rounded-md border px-2.5 py-1 text-sm",
                active ? "border-primary bg-primary/10 text-foreground" : "border-border bg-card text-muted-foreground hover:bg-muted",
              )}
            >
              {chip.byAi ? (
                <span title={t("aiDetailSkillByAi")} className="inline-flex">
                  <Bot aria-label={t("aiDetailSkillByAi")} className="h-3.5 w-3.5 text-primary" />
                </span>
              ) : null}
              <span className="truncate font-mono text-xs">{chip.name}</span>
              {chip.version ? <span className="text-xs text-muted-foreground">{t("aiDetailVersionN", { version: chip.version })}</span> : null}
              {chip.note ? <span className="text-xs text-muted-foreground italic">{chip.note}</span> : null}
            </button>
          </li>
        );
      })}
    </ul>
  );
}
