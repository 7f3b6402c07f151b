// `AiTeamPlaybook`: the skills a whole team of AI employees shares. Every
// AI of the team, and the AI that leads it, reads them from its next
// session.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useAiDecidersEnabled } from "../../../api/resources/communication/approval-requests";
import { useAiTeamDocs } from "../../../api/resources/people/ai-employees";
import { AiAddSkillDialog } from "../../../domains/ai-employees/docs/ai-add-skill-dialog";
import { AI_PLAYBOOK_NAME_MAX, docList, sortedTeamDocs } from "../../../domains/ai-employees/docs/doc-rules";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { SectionCard } from "../../../ui/sections/section-widgets";
import type { PlaybookTeam } from "../page-derivations";
import { AiPlaybookEditor } from "./ai-playbook-editor";
import { AddSkillButton, SkillChips, type SkillChip } from "./skill-chips";

export type AiTeamPlaybookProps = { team: NonNullable<PlaybookTeam>; canManage: boolean };

export function AiTeamPlaybook({ team, canManage }: AiTeamPlaybookProps) {
  const { t } = useTranslation("team");
  const deciders = useAiDecidersEnabled();
  const docs = useAiTeamDocs(team.id);
  const [selected, setSelected] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const skills = sortedTeamDocs(docList(docs.data));
  const shownName = selected ?? skills[0]?.name ?? null;
  const shownDoc = skills.find((doc) => doc.name === shownName) ?? null;
  const chips: SkillChip[] = skills.map((doc) => ({ name: doc.name, version: doc.version }));
  if (shownName !== null && !shownDoc) chips.push({ name: shownName, note: t("aiDetailNew") });
  const title = t("aiPlaybookTitle", { team: team.name });

  let body;
  if (docs.isLoading) body = <LoadingState />;
  else if (docs.isError) body = <LoadFailedState message={t("aiPlaybookFailed")} onRetry={() => void docs.refetch()} />;
  else if (shownName === null) body = <p className="py-6 text-center text-sm text-muted-foreground">{t("aiPlaybookEmpty")}</p>;
  else
    body = (
      <div className="space-y-3">
        <SkillChips chips={chips} shown={shownName} onPick={setSelected} label={title} />
        <AiPlaybookEditor
          key={`${shownName}\u0000${shownDoc?.version ?? ""}`}
          teamId={team.id}
          name={shownName}
          doc={shownDoc}
          canManage={canManage}
          onGone={() => setSelected(null)}
        />
      </div>
    );

  return (
    <SectionCard
      title={title}
      action={canManage ? <AddSkillButton onClick={() => setAdding(true)} /> : null}
    >
      <p className="mb-3 text-sm text-muted-foreground">{t(deciders ? "aiPlaybookHelpR3" : "aiPlaybookHelp")}</p>
      {body}
      <AiAddSkillDialog
        open={adding}
        onClose={() => setAdding(false)}
        existing={skills.map((doc) => doc.name)}
        maxLength={AI_PLAYBOOK_NAME_MAX}
        onAdd={setSelected}
      />
    </SectionCard>
  );
}
