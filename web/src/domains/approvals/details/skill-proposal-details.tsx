// `SkillProposalDetails`: the skill an AI employee proposes, and for a team
// playbook skill the line changes against the current version.
import { Wrench } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useAiDecidersEnabled } from "../../../api/resources/communication/approval-requests";
import type { ApprovalRecord } from "../approval-record";
import { diffLines } from "../line-diff";
import { cn } from "../../../lib/cn";
import { MainSection } from "../detail-frame";

const text = (value: unknown): string => (typeof value === "string" ? value : "");

export function SkillProposalDetails({ request }: { request: ApprovalRecord }) {
  const { t } = useTranslation("approvals");
  const decidersOn = useAiDecidersEnabled();
  const payload = request.payload ?? {};
  const team = payload.scope === "team";
  const teamName = text(payload.team_name);
  const previous = text(payload.previous_body);
  const body = text(payload.body);
  const help = team ? "proposedTeamSkillHelp" : decidersOn ? "proposedSkillHelpR3" : "proposedSkillHelp";
  return (
    <MainSection title={team ? t("sectionProposedTeamSkill", { team: teamName }) : t("sectionProposedSkill")}>
      <div className="space-y-2.5">
        <p className="text-sm text-muted-foreground">{t(help, { team: teamName })}</p>
        <div className="rounded-md border border-border">
          <div className="flex items-center gap-2 border-b border-border px-3 py-1.5 font-mono text-xs">
            <Wrench aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
            {text(payload.name)}
          </div>
          <pre className="max-h-[24rem] overflow-y-auto px-3 py-2 font-mono text-xs break-words whitespace-pre-wrap">{body}</pre>
        </div>
        {team && previous ? (
          <div>
            <h4 className="mb-1 text-sm font-semibold">{t("teamSkillChanges")}</h4>
            <pre className="max-h-[18rem] overflow-y-auto rounded-md border border-border py-1 font-mono text-xs whitespace-pre-wrap">
              {diffLines(previous, body).map((line, index) => (
                <div
                  key={index}
                  className={cn(
                    "px-3",
                    line.mark === "+" ? "bg-primary/10" : line.mark === "-" ? "bg-destructive/10" : "text-foreground/70",
                  )}
                >
                  {line.mark} {line.text}
                </div>
              ))}
            </pre>
          </div>
        ) : null}
      </div>
    </MainSection>
  );
}
