// `AiPersonaTab`: the soul and the instructions the AI works from, each in
// the document editor with its versions.
import { useTranslation } from "react-i18next";

import { useAiEmployeeDocs } from "../../../api/resources/people/ai-employees";
import { AiDocEditor } from "../../../domains/ai-employees/docs/ai-doc-editor";
import { docList, personaDoc } from "../../../domains/ai-employees/docs/doc-rules";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { SectionCard } from "../../../ui/sections/section-widgets";

const SECTIONS = [
  { kind: "soul", titleKey: "aiDetailSectionSoul", helpKey: "aiDetailSoulHelp" },
  { kind: "instructions", titleKey: "aiDetailSectionInstructions", helpKey: "aiDetailInstructionsHelp" },
] as const;

export type AiPersonaTabProps = { employeeId: string; canManage: boolean };

export function AiPersonaTab({ employeeId, canManage }: AiPersonaTabProps) {
  const { t } = useTranslation("team");
  const docs = useAiEmployeeDocs(employeeId);
  if (docs.isLoading) return <LoadingState />;
  if (docs.isError) return <LoadFailedState message={t("aiDetailDocsFailed")} onRetry={() => void docs.refetch()} />;
  const list = docList(docs.data);
  return (
    <div className="grid gap-4 xl:grid-cols-2">
      {SECTIONS.map((section) => {
        const { doc, name } = personaDoc(list, section.kind);
        return (
          <SectionCard key={section.kind} title={t(section.titleKey)}>
            <p className="mb-3 text-sm text-muted-foreground">{t(section.helpKey)}</p>
            <AiDocEditor employeeId={employeeId} kind={section.kind} name={name} doc={doc} canManage={canManage} label={t(section.titleKey)} />
          </SectionCard>
        );
      })}
    </div>
  );
}
