// The first step: one card per template (one per focus for the AI
// Executive), with what each brings; a card the user may not pick says why.
import { Check } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { EXECUTIVE_TYPE, SUPPORT_ENGINEER_ROLE, aiTemplateNameKey } from "../templates";
import { AI_TIER_LABEL_KEYS, isAiTier } from "../tiers";
import type { TemplateCard } from "./hire-edits";
import type { AiHireWizardState } from "./use-ai-hire-wizard";

export function HireTemplateStep({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation(["team", "common"]);
  const { cards, data, values, props } = wizard;
  const plainEntry = !props.executiveTeam && !props.asTeamLead && !props.headsDepartmentId && !props.newDepartment;
  const executiveHidden = plainEntry && data.templates.some((tpl) => tpl.key === EXECUTIVE_TYPE);
  return (
    <div className="flex flex-col gap-3">
      <p className="text-sm text-muted-foreground">{t("aiStepTemplateHelp")}</p>
      {data.templatesLoading ? (
        <LoadingState />
      ) : cards.length === 0 ? (
        <p className="text-sm text-muted-foreground">{t("aiNoTemplates")}</p>
      ) : (
        <div role="radiogroup" aria-label={t("aiStepTemplate")} className="grid grid-cols-1 gap-3 sm:grid-cols-2">
          {cards.map((card) => (
            <TemplateCardView
              key={card.id}
              card={card}
              chosen={values.template_key === card.template.key && values.executive_focus === (card.focus?.key ?? "")}
              onPick={() => wizard.choose(card)}
            />
          ))}
        </div>
      )}
      {executiveHidden ? <p className="text-xs text-muted-foreground">{t("aiExecutiveHireFromExecTeamHint")}</p> : null}
    </div>
  );
}

function TemplateCardView({ card, chosen, onPick }: { card: TemplateCard; chosen: boolean; onPick: () => void }) {
  const { t } = useTranslation("team");
  const { template, focus } = card;
  const templateName = t(aiTemplateNameKey(template.key) ?? "", { defaultValue: template.name ?? template.key });
  const title = focus ? t(`aiExecutiveFocusName_${focus.key}`, { defaultValue: focus.name ?? focus.key }) : templateName;
  const area = focus ? t(`aiExecutiveFocusArea_${focus.key}`, { defaultValue: "" }) : "";
  const description = focus
    ? t(`aiExecutiveFocusDesc_${focus.key}`, { defaultValue: focus.description ?? "" })
    : t(`aiTemplateDesc_${template.key}`, { defaultValue: template.description ?? "" });
  const skills = (template.skills?.length ?? 0) + (focus?.skills?.length ?? 0);
  const tier = isAiTier(template.default_tier) ? t(AI_TIER_LABEL_KEYS[template.default_tier]) : (template.default_tier ?? "");
  const chips = [
    t("aiTemplateDefaultTier", { tier }),
    t("aiTemplateSkills", { count: skills }),
    t("aiTemplateTools", { count: template.allowed_tools?.length ?? 0 }),
    t("aiTemplateHosts", { count: template.allowed_hosts?.length ?? 0 }),
  ];
  return (
    <button
      type="button"
      role="radio"
      aria-checked={chosen}
      disabled={card.disabled}
      onClick={onPick}
      className={cn(
        "flex flex-col gap-2 rounded-lg border border-border bg-card p-3 text-left transition-colors hover:bg-muted/50 disabled:cursor-not-allowed disabled:opacity-60",
        chosen && "border-primary ring-1 ring-primary",
      )}
    >
      <span className="flex items-start gap-2">
        <span className="min-w-0 flex-1">
          <span className="block font-semibold text-foreground">{title}</span>
          {focus ? <span className="block text-xs text-muted-foreground">{[templateName, area].filter(Boolean).join(" · ")}</span> : null}
        </span>
        {chosen ? <Check aria-hidden="true" className="h-4 w-4 shrink-0 text-primary" /> : null}
      </span>
      {description ? <span className="text-xs text-muted-foreground">{description}</span> : null}
      <span className="flex flex-wrap gap-1">
        {chips.map((chip) => (
          <span key={chip} className="rounded bg-muted px-1.5 py-0.5 text-[11px] text-muted-foreground">
            {chip}
          </span>
        ))}
      </span>
      {template.key === SUPPORT_ENGINEER_ROLE ? <span className="text-[11px] text-muted-foreground">{t("aiTemplateOnCallNote")}</span> : null}
      {card.disabled ? <span className="text-xs text-destructive">{t("aiTemplateNeedsDeptRights")}</span> : null}
    </button>
  );
}
