// `AiSkillsTab`: the AI employee's own skills, each edited in the document
// editor, and below them its team's playbook. A skill is never deleted:
// saving it empty retires it and keeps its history.
import { Bot } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useAiEmployeeDocs } from "../../../api/resources/people/ai-employees";
import { AiAddSkillDialog } from "../../../domains/ai-employees/docs/ai-add-skill-dialog";
import { AiDocEditor } from "../../../domains/ai-employees/docs/ai-doc-editor";
import { docList, isLive, shownSkill, skillDocs, type ShownSkill } from "../../../domains/ai-employees/docs/doc-rules";
import { formatDateTime } from "../../../lib/date-locale";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { SectionCard } from "../../../ui/sections/section-widgets";
import type { PlaybookTeam } from "../page-derivations";
import { AiTeamPlaybook } from "./ai-team-playbook";
import { AddSkillButton, SkillChips, type SkillChip } from "./skill-chips";

export type AiSkillsTabProps = { employeeId: string; canManage: boolean; playbookTeam: PlaybookTeam };

export function AiSkillsTab({ employeeId, canManage, playbookTeam }: AiSkillsTabProps) {
  const { t } = useTranslation("team");
  const docs = useAiEmployeeDocs(employeeId);
  const [selected, setSelected] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const skills = skillDocs(docList(docs.data));
  const live = skills.filter(isLive);
  // The first live skill becomes the selection, so retiring it keeps it shown.
  if (selected === null && live[0]) setSelected(live[0].name);
  if (docs.isLoading) return <LoadingState />;
  if (docs.isError) return <LoadFailedState message={t("aiDetailDocsFailed")} onRetry={() => void docs.refetch()} />;
  const shown = shownSkill(skills, selected);
  const chips: SkillChip[] = live.map((doc) => ({ name: doc.name, version: doc.version, byAi: doc.by_ai }));
  if (shown && shown.state !== "live") chips.push({ name: shown.name, note: t(shown.state === "retired" ? "aiDetailSkillRetired" : "aiDetailNew") });

  return (
    <div className="space-y-4">
      <SectionCard
        title={t("aiDetailSectionSkills")}
        action={canManage ? <AddSkillButton onClick={() => setAdding(true)} /> : null}
      >
        <p className="mb-3 text-sm text-muted-foreground">{t("aiDetailSkillsHelp")}</p>
        {!shown ? (
          <p className="py-6 text-center text-sm text-muted-foreground">{t("aiDetailNoSkills")}</p>
        ) : (
          <div className="flex flex-col gap-4 xl:flex-row">
            <SkillChips chips={chips} shown={shown.name} onPick={setSelected} label={t("aiDetailSectionSkills")} className="xl:w-64 xl:shrink-0 xl:flex-col xl:flex-nowrap" />
            <div className="min-w-0 flex-1 space-y-2">
              <SkillLine skill={shown} />
              <AiDocEditor
                key={shown.name}
                employeeId={employeeId}
                kind="skill"
                name={shown.name}
                doc={shown.doc}
                canManage={canManage}
                label={shown.name}
                minRows={14}
              />
            </div>
          </div>
        )}
      </SectionCard>
      {playbookTeam ? <AiTeamPlaybook team={playbookTeam} canManage={canManage} /> : null}
      <AiAddSkillDialog open={adding} onClose={() => setAdding(false)} existing={live.map((doc) => doc.name)} onAdd={setSelected} />
    </div>
  );
}

function SkillLine({ skill }: { skill: NonNullable<ShownSkill> }) {
  const { t } = useTranslation("team");
  const status =
    skill.state === "live"
      ? t("aiDetailSkillUpdated", { date: formatDateTime(skill.doc?.updated_at) })
      : t(skill.state === "retired" ? "aiDetailSkillRetiredHelp" : "aiDetailSkillNew");
  return (
    <div className="flex flex-wrap items-center gap-2 text-sm">
      {skill.doc?.by_ai ? (
        <span className="inline-flex items-center gap-1 rounded-full bg-primary/10 px-2 py-0.5 text-xs font-medium text-primary">
          <Bot aria-hidden="true" className="h-3 w-3" />
          {t("aiDetailSkillByAi")}
        </span>
      ) : null}
      <span className="text-muted-foreground">{status}</span>
    </div>
  );
}
