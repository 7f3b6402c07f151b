// The head of the AI employee page: who it is, its run state and chips, where
// it reports, and the buttons that change its run state or end its work.
import { Bot, MessageSquare, Pause, Play, KeyRound, UserMinus } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { AiEmployee } from "../../api/records/ai-employees";
import { formatDate } from "../../domains/projects/formatters";
import { cn } from "../../lib/cn";
import { buttonDanger, buttonSecondary } from "../../ui/design/recipes";
import { ActionsMenu, type RowAction } from "../../ui/blocks/actions-menu";
import { AiBetaChip, AiEmployeeChip } from "../../ui/status/ai-chips";
import { AiStateBadge } from "../../ui/status/ai-state-badge";
import { headerButtons, headerSubtitle, hiredOn, type RunFlags } from "./page-derivations";
import type { PageActions } from "./use-page-actions";

export type AiEmployeeHeaderProps = {
  employee: AiEmployee;
  flags: RunFlags;
  canManage: boolean;
  managerName: string;
  teamName: string;
  tierText: string;
  actions: PageActions;
  // Move, change manager, leave the Executive team: from the shared AI actions.
  placementItems: readonly RowAction[];
};

const plainChip = "inline-flex items-center rounded-md border border-border bg-muted px-1.5 py-px text-[11px] font-medium text-foreground";

export function AiEmployeeHeader({ employee, flags, canManage, managerName, teamName, tierText, actions, placementItems }: AiEmployeeHeaderProps) {
  const { t } = useTranslation(["team", "common"]);
  const buttons = headerButtons(flags, canManage);
  const subtitle = headerSubtitle(employee, t);
  const facts = [
    managerName ? t("team:aiDetailReportsTo", { name: managerName }) : "",
    teamName,
    t("team:aiDetailHiredOn", { date: formatDate(hiredOn(employee)) }),
  ].filter(Boolean);
  const picture = typeof employee.profile_picture_path === "string" ? employee.profile_picture_path : "";

  return (
    <header className="flex flex-wrap items-start gap-4">
      <span className="flex h-14 w-14 shrink-0 items-center justify-center overflow-hidden rounded-full bg-info/10 text-info">
        {picture ? <img src={picture} alt="" className="h-full w-full object-cover" /> : <Bot aria-hidden="true" className="h-7 w-7" />}
      </span>
      <div className="min-w-0 flex-1 space-y-1">
        <div className="flex flex-wrap items-center gap-2">
          <h1 className="hidden truncate text-xl font-semibold text-foreground sm:block">{employee.name}</h1>
          <AiEmployeeChip />
          {flags.executive ? <span className={plainChip}>{t("team:aiExecutiveChip")}</span> : null}
          <AiBetaChip />
          <AiStateBadge state={employee.ai?.state} />
          <span className={plainChip}>{tierText}</span>
          {flags.offboarded ? (
            <span className="inline-flex items-center rounded-md border border-destructive/40 bg-destructive/10 px-1.5 py-px text-[11px] font-semibold text-destructive">
              {t("team:aiDetailTerminated")}
            </span>
          ) : null}
        </div>
        {subtitle ? <p className="truncate text-sm text-muted-foreground">{subtitle}</p> : null}
        <p className="text-xs text-muted-foreground">{facts.join(" · ")}</p>
      </div>
      <div role="group" aria-label={t("team:aiDetailActions")} className="flex flex-wrap items-center gap-2">
        <button type="button" className={buttonSecondary} disabled={buttons.chatDisabled || actions.chatRunning} onClick={actions.openChat}>
          <MessageSquare aria-hidden="true" className="h-4 w-4" />
          {t("team:aiDetailChat")}
        </button>
        {buttons.runToggle ? (
          <button
            type="button"
            className={buttonSecondary}
            disabled={actions.runStateRunning}
            onClick={buttons.runToggle === "resume" ? actions.resume : actions.pause}
          >
            {buttons.runToggle === "resume" ? <Play aria-hidden="true" className="h-4 w-4" /> : <Pause aria-hidden="true" className="h-4 w-4" />}
            {t(buttons.runToggle === "resume" ? "team:aiDetailResume" : "team:aiDetailPause")}
          </button>
        ) : null}
        {buttons.rotate ? (
          <button type="button" className={buttonSecondary} disabled={actions.rotateRunning} onClick={() => actions.openConfirmation("rotate")}>
            <KeyRound aria-hidden="true" className="h-4 w-4" />
            {t("team:aiDetailRotateGrant")}
          </button>
        ) : null}
        {buttons.offboard ? (
          <button type="button" className={cn(buttonDanger)} disabled={actions.offboardRunning} onClick={() => actions.openConfirmation("offboard")}>
            <UserMinus aria-hidden="true" className="h-4 w-4" />
            {t("team:aiDetailOffboard")}
          </button>
        ) : null}
        <ActionsMenu actions={placementItems} bordered className="h-9 w-9" />
      </div>
    </header>
  );
}
