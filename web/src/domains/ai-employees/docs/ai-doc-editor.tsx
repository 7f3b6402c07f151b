// `AiDocEditor`: the one editor of an AI employee's documents. Every save
// adds a version; an empty save is allowed, as it retires a skill or clears
// a memory. A failed save leaves the draft as typed.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { AiDoc } from "../../../api/records/ai-employees";
import { usePutAiDoc } from "../../../api/resources/people/ai-employees";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { AiDocHistory } from "./ai-doc-history";
import { DocFooter, DocStatusLine, DocTextArea } from "./doc-parts";
import { AI_DOC_MAX_CHARS, draftState } from "./doc-rules";
import { docFailureText } from "./doc-texts";
import { useDocDraft } from "./use-doc-draft";

export type AiDocEditorProps = {
  employeeId: string;
  kind: string;
  name: string;
  doc: AiDoc | null;
  canManage: boolean;
  label: string;
  minRows?: number;
  maxLength?: number;
};

export function AiDocEditor({ employeeId, kind, name, doc, canManage, label, minRows = 18, maxLength = AI_DOC_MAX_CHARS }: AiDocEditorProps) {
  const { t } = useTranslation("team");
  const saved = doc?.body ?? "";
  const [draft, setDraft] = useDocDraft(saved, `${kind}\u0000${name}\u0000${doc?.version ?? ""}`);
  const [history, setHistory] = useState(false);
  const put = usePutAiDoc();
  const { dirty, tooLong } = draftState(saved, draft, maxLength);
  const saving = put.isPending;

  const save = () => {
    if (!canManage || saving || tooLong || !dirty) return;
    put.mutate(
      { id: employeeId, kind, name, text: draft },
      {
        onSuccess: () => toast.success(t("aiDetailDocSaved")),
        onError: (error) => toast.error(docFailureText(error, t, "team:aiDetailDocSaveFailed")),
      },
    );
  };

  return (
    <div className="space-y-2">
      <div className="flex flex-wrap items-center gap-2">
        <DocStatusLine version={doc?.version} updatedAt={doc?.updated_at} />
        <div className="ml-auto flex gap-2">
          <button type="button" className={buttonSecondary} aria-pressed={history} onClick={() => setHistory((shown) => !shown)}>
            {t(history ? "aiDetailHideHistory" : "aiDetailShowHistory")}
          </button>
          {canManage ? (
            <>
              <button type="button" className={buttonSecondary} disabled={!dirty || saving} onClick={() => setDraft(saved)}>
                {t("aiDetailRevert")}
              </button>
              <button type="button" className={buttonPrimary} disabled={!dirty || saving || tooLong} onClick={save}>
                {t("aiDetailSaveVersion")}
              </button>
            </>
          ) : null}
        </div>
      </div>
      {history ? <AiDocHistory employeeId={employeeId} kind={kind} name={name} draft={draft} canManage={canManage} onUse={setDraft} /> : null}
      <DocTextArea
        label={label}
        value={draft}
        onChange={setDraft}
        rows={minRows}
        canManage={canManage}
        tooLong={tooLong}
        placeholder={t("aiDetailDocPlaceholder")}
      />
      <DocFooter chars={draft.length} max={maxLength} dirty={dirty} tooLong={tooLong} />
    </div>
  );
}
