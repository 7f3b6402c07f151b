// `AiMemoryTab`: what the AI keeps for itself. Everyone who sees the page
// reads it; a manager corrects its own memory and clears it or a note.
// Clearing saves an empty version, so the history keeps what was there.
import { ChevronDown, ChevronRight } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { AiDoc } from "../../../api/records/ai-employees";
import { useAiEmployeeDocs, usePutAiDoc } from "../../../api/resources/people/ai-employees";
import { AiDocEditor } from "../../../domains/ai-employees/docs/ai-doc-editor";
import { AI_LESSONS_DOC_NAME, AI_LESSONS_MAX_CHARS, docList, memoryDocs } from "../../../domains/ai-employees/docs/doc-rules";
import { docFailureText, groupedCount } from "../../../domains/ai-employees/docs/doc-texts";
import { formatDateTime } from "../../../lib/date-locale";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonSecondary, focusRing } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { toast } from "../../../ui/toast/toast-store";

const textBlock = "overflow-auto rounded bg-muted p-2 font-mono text-xs break-words whitespace-pre-wrap";

export type AiMemoryTabProps = { employeeId: string; canManage: boolean };

export function AiMemoryTab({ employeeId, canManage }: AiMemoryTabProps) {
  const { t } = useTranslation("team");
  const docs = useAiEmployeeDocs(employeeId);
  const [open, setOpen] = useState<ReadonlySet<string>>(new Set());
  const [clearing, setClearing] = useState<AiDoc | null>(null);
  const put = usePutAiDoc();
  if (docs.isLoading) return <LoadingState />;
  if (docs.isError) return <LoadFailedState message={t("aiDetailDocsFailed")} onRetry={() => void docs.refetch()} />;
  const { lessons, notes } = memoryDocs(docList(docs.data));
  const lessonsText = lessons?.body ?? "";

  const toggle = (name: string) =>
    setOpen((shown) => {
      const next = new Set(shown);
      if (!next.delete(name)) next.add(name);
      return next;
    });
  const clear = () => {
    if (!clearing || put.isPending) return;
    put.mutate(
      { id: employeeId, kind: "memory", name: clearing.name, text: "" },
      {
        onSuccess: () => toast.success(t("aiDetailMemoryCleared")),
        onError: (error) => toast.error(docFailureText(error, t, "team:aiDetailMemoryClearFailed")),
        onSettled: () => setClearing(null),
      },
    );
  };
  const clearButton = (doc: AiDoc) => (
    <button type="button" className={buttonSecondary} onClick={() => setClearing(doc)}>
      {t("aiDetailMemoryClear")}
    </button>
  );

  return (
    <div className="space-y-4">
      <SectionCard title={t("aiDetailLessonsTitle")} action={canManage && lessons && lessonsText !== "" ? clearButton(lessons) : null}>
        <p className="mb-3 text-sm text-muted-foreground">{t("aiDetailLessonsHelp", { max: groupedCount(AI_LESSONS_MAX_CHARS) })}</p>
        {canManage ? (
          <AiDocEditor
            employeeId={employeeId}
            kind="memory"
            name={AI_LESSONS_DOC_NAME}
            doc={lessons}
            canManage
            label={t("aiDetailLessonsTitle")}
            minRows={8}
            maxLength={AI_LESSONS_MAX_CHARS}
          />
        ) : lessonsText !== "" ? (
          <pre className={textBlock}>{lessonsText}</pre>
        ) : (
          <p className="text-sm text-muted-foreground">{t("aiDetailNoLessons")}</p>
        )}
      </SectionCard>
      <SectionCard title={t("aiDetailSectionMemory")}>
        <p className="mb-3 text-sm text-muted-foreground">{t("aiDetailMemoryHelp")}</p>
        {notes.length === 0 ? (
          <p className="py-6 text-center text-sm text-muted-foreground">{t("aiDetailNoMemory")}</p>
        ) : (
          <ul className="divide-y divide-border rounded-md border border-border">
            {notes.map((note) => {
              const isOpen = open.has(note.name);
              const body = note.body ?? "";
              return (
                <li key={note.name}>
                  <button
                    type="button"
                    aria-expanded={isOpen}
                    className={`${focusRing} flex w-full items-center gap-2 px-3 py-2 text-left text-sm hover:bg-muted`}
                    onClick={() => toggle(note.name)}
                  >
                    {isOpen ? <ChevronDown aria-hidden="true" className="h-4 w-4" /> : <ChevronRight aria-hidden="true" className="h-4 w-4" />}
                    <span className="min-w-0 truncate font-mono text-xs">{note.name}</span>
                    <span className="text-xs text-muted-foreground">{t("aiDetailVersionN", { version: note.version })}</span>
                    <span className="ml-auto hidden text-xs text-muted-foreground sm:inline">{formatDateTime(note.updated_at)}</span>
                  </button>
                  {isOpen ? (
                    <div className="space-y-2 px-3 pb-3">
                      {body === "" ? (
                        <p className="text-sm text-muted-foreground">{t("aiDetailMemoryEmpty")}</p>
                      ) : (
                        <pre className={`${textBlock} max-h-72`}>{body}</pre>
                      )}
                      {canManage && body !== "" ? clearButton(note) : null}
                    </div>
                  ) : null}
                </li>
              );
            })}
          </ul>
        )}
      </SectionCard>
      <ConfirmDialog
        open={clearing !== null}
        onClose={() => setClearing(null)}
        onConfirm={clear}
        closeOnConfirm={false}
        variant="warning"
        disabled={put.isPending}
        title={clearing?.name === AI_LESSONS_DOC_NAME ? t("aiDetailLessonsClearTitle") : t("aiDetailMemoryClearTitle", { name: clearing?.name ?? "" })}
        description={t("aiDetailMemoryClearDescription")}
        confirmLabel={t("aiDetailMemoryClear")}
      />
    </div>
  );
}
