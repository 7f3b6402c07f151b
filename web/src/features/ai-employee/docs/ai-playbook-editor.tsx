// `AiPlaybookEditor`: one team skill. Saving it blank retires it; erasing
// deletes it with every version. A failure keeps the draft, the selection
// and the open confirmation.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { AiDoc } from "../../../api/records/ai-employees";
import { usePurgeAiTeamDoc, usePutAiTeamDoc } from "../../../api/resources/people/ai-employees";
import { DocFooter, DocStatusLine, DocTextArea } from "../../../domains/ai-employees/docs/doc-parts";
import { AI_PLAYBOOK_MAX_CHARS, draftState, playbookSavable } from "../../../domains/ai-employees/docs/doc-rules";
import { docFailureText } from "../../../domains/ai-employees/docs/doc-texts";
import { useDocDraft } from "../../../domains/ai-employees/docs/use-doc-draft";
import { buttonDanger, buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { toast } from "../../../ui/toast/toast-store";

export type AiPlaybookEditorProps = {
  teamId: string;
  name: string;
  doc: AiDoc | null;
  canManage: boolean;
  // The skill was retired or erased: the list shows its first skill again.
  onGone: () => void;
};

export function AiPlaybookEditor({ teamId, name, doc, canManage, onGone }: AiPlaybookEditorProps) {
  const { t } = useTranslation("team");
  const saved = doc?.body ?? "";
  const [draft, setDraft] = useDocDraft(saved, `${name}\u0000${doc?.version ?? ""}`);
  const [erasing, setErasing] = useState(false);
  const put = usePutAiTeamDoc();
  const purge = usePurgeAiTeamDoc();
  const state = draftState(saved, draft, AI_PLAYBOOK_MAX_CHARS);
  const saving = put.isPending;
  const failed = (error: unknown) => toast.error(docFailureText(error, t, "team:aiDetailDocSaveFailed"));

  const save = () => {
    if (!canManage || !playbookSavable(state, Boolean(doc), draft, saving)) return;
    const blank = draft.trim() === "";
    put.mutate(
      { teamId, name, text: draft },
      {
        onSuccess: () => {
          toast.success(t(blank ? "aiPlaybookRetired" : "aiPlaybookSaved"));
          if (blank) onGone();
        },
        onError: failed,
      },
    );
  };
  const erase = () => {
    if (purge.isPending) return;
    purge.mutate(
      { teamId, name },
      {
        onSuccess: () => {
          toast.success(t("aiPlaybookErased"));
          setErasing(false);
          onGone();
        },
        onError: failed,
      },
    );
  };

  return (
    <div className="space-y-2">
      <div className="flex flex-wrap items-center gap-2">
        <DocStatusLine version={doc?.version} updatedAt={doc?.updated_at} />
        {canManage ? (
          <div className="ml-auto flex gap-2">
            {doc ? (
              <button type="button" className={buttonDanger} onClick={() => setErasing(true)}>
                {t("aiPlaybookErase")}
              </button>
            ) : null}
            <button type="button" className={buttonSecondary} disabled={!state.dirty || saving} onClick={() => setDraft(saved)}>
              {t("aiDetailRevert")}
            </button>
            <button type="button" className={buttonPrimary} disabled={!playbookSavable(state, Boolean(doc), draft, saving)} onClick={save}>
              {t("aiDetailSaveVersion")}
            </button>
          </div>
        ) : null}
      </div>
      <DocTextArea
        label={name}
        value={draft}
        onChange={setDraft}
        rows={12}
        canManage={canManage}
        tooLong={state.tooLong}
        placeholder={t("aiPlaybookPlaceholder")}
      />
      <DocFooter chars={draft.length} max={AI_PLAYBOOK_MAX_CHARS} dirty={state.dirty} tooLong={state.tooLong} />
      <ConfirmDialog
        open={erasing}
        onClose={() => setErasing(false)}
        onConfirm={erase}
        closeOnConfirm={false}
        variant="danger"
        disabled={purge.isPending}
        title={t("aiPlaybookEraseTitle", { name })}
        description={t("aiPlaybookEraseDescription")}
        confirmLabel={t("aiPlaybookErase")}
      />
    </div>
  );
}
