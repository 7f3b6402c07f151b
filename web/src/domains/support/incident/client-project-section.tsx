// The incident's client and project, and their editor: a client that is not
// archived (or none) and one of its projects that is not a proposal.
import { Building2, FolderOpen } from "lucide-react";
import { useTranslation } from "react-i18next";

import { FIELD_LABEL_CLASS } from "../../../ui/sections/section-widgets";
import { Select } from "../../../ui/selects/select";
import { EditableSectionHeader, InlineSaveBar } from "../incident-widgets";
import { clientChoices, projectChoices, type ClientChoice, type ClientStatusChoice, type ProjectChoice } from "./client-project-options";
import { INFO_CARD_CLASS, type InlineSections } from "./section-props";

export type ClientProjectLists = { clients: readonly ClientChoice[]; clientStatuses: readonly ClientStatusChoice[]; projects: readonly ProjectChoice[] };

const keyOf = (r: { id?: string; _id?: string }) => String(r.id ?? r._id ?? "");

export function useClientProjectOptions(lists: ClientProjectLists, clientId: string) {
  const { t } = useTranslation("support");
  return {
    clients: [{ value: "", label: t("actionInternalNoClient") }, ...clientChoices(lists.clients, lists.clientStatuses).map((c) => ({ value: keyOf(c), label: c.name ?? "" }))],
    projects: [{ value: "", label: t("actionNoProject") }, ...projectChoices(lists.projects, clientId).map((p) => ({ value: keyOf(p), label: p.name ?? "" }))],
  };
}

export function ClientProjectSection({ shown, editor, locked, onStart, onSave, lists }: InlineSections & { lists: ClientProjectLists }) {
  const { t } = useTranslation("support");
  const editing = editor.editing === "client";
  const options = useClientProjectOptions(lists, editor.drafts.client_id);
  return (
    <section className="flex flex-col gap-2">
      <EditableSectionHeader isClosed={locked} isEditing={editing} onEdit={() => onStart("client")}>
        {t("clientProjectSection")}
      </EditableSectionHeader>
      {editing ? (
        <>
          <div className="grid grid-cols-2 gap-3">
            <div>
              <span className={FIELD_LABEL_CLASS}>{t("labelClient")}</span>
              <Select aria-label={t("labelClient")} value={editor.drafts.client_id} options={options.clients} onChange={(id) => editor.update({ client_id: id, project_id: "" })} />
            </div>
            <div>
              <span className={FIELD_LABEL_CLASS}>{t("labelProject")}</span>
              <Select aria-label={t("labelProject")} value={editor.drafts.project_id} options={options.projects} onChange={(id) => editor.update({ project_id: id })} />
            </div>
          </div>
          <InlineSaveBar onSave={() => onSave("client")} onCancel={editor.cancel} />
        </>
      ) : (
        <div className="grid grid-cols-2 gap-3">
          <div className={INFO_CARD_CLASS}>
            <span className={FIELD_LABEL_CLASS}>{t("labelClient")}</span>
            <span className="flex items-center gap-1.5 text-sm">
              <Building2 aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
              {shown.client_name || t("internalLabel")}
            </span>
          </div>
          <div className={INFO_CARD_CLASS}>
            <span className={FIELD_LABEL_CLASS}>{t("labelProject")}</span>
            <span className="flex items-center gap-1.5 text-sm">
              <FolderOpen aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
              {shown.project_name || "--"}
            </span>
          </div>
        </div>
      )}
    </section>
  );
}
