// A small "what is this?" button whose rich tooltip gives a title and an
// explanation, for figures and settings whose meaning is not obvious.
import { Info } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";
import { Tooltip } from "./tooltip";

export type InfoTipProps = { title: string; text: string; className?: string };

export function InfoTip({ title, text, className }: InfoTipProps) {
  const { t } = useTranslation("projects");
  return (
    <Tooltip
      variant="rich"
      content={
        <span className="flex flex-col gap-1">
          <span className="font-semibold">{title}</span>
          <span>{text}</span>
        </span>
      }
    >
      <button type="button" aria-label={t("whatIsThisLabel")} className={cn(focusRing, "inline-flex text-muted-foreground hover:text-foreground", className)}>
        <Info aria-hidden="true" className="h-3.5 w-3.5" />
      </button>
    </Tooltip>
  );
}
