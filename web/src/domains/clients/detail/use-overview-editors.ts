// The overview's card editors: which are open, each one's draft (filled from
// the client as it opens, dropped on cancel) and its save, which sends only
// that card's fields. A failed save keeps the editor open with its draft.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateClient } from "../../../api/resources/clients/clients";
import { toast } from "../../../ui/toast/toast-store";
import type { ClientView } from "./client-view";
import { bodyOf, draftOf, type OverviewDrafts, type OverviewEditor } from "./overview-rules";

export function useOverviewEditors(client: ClientView, readOnly: boolean) {
  const { t } = useTranslation("clients");
  const update = useUpdateClient();
  const [drafts, setDrafts] = useState<Partial<OverviewDrafts>>({});

  const isOpen = (editor: OverviewEditor) => drafts[editor] !== undefined;
  const open = (editor: OverviewEditor) => {
    if (readOnly) return;
    setDrafts((d) => ({ ...d, [editor]: draftOf(editor, client) }));
  };
  const close = (editor: OverviewEditor) =>
    setDrafts((d) => {
      const next = { ...d };
      delete next[editor];
      return next;
    });
  const change = <E extends OverviewEditor>(editor: E, draft: OverviewDrafts[E]) => setDrafts((d) => ({ ...d, [editor]: draft }));

  const save = async (editor: OverviewEditor) => {
    const draft = drafts[editor];
    if (readOnly || draft === undefined || update.isPending) return;
    try {
      await update.mutateAsync({ id: client.id, data: bodyOf(editor, draft) });
      toast.success(t("clientUpdatedSuccessfullyToast"));
      close(editor);
    } catch (error) {
      const message = error instanceof Error ? error.message.trim() : "";
      toast.error(message || t("failedToUpdateClientToast"));
    }
  };

  return { drafts, isOpen, open, close, change, save, saving: update.isPending };
}

export type OverviewEditors = ReturnType<typeof useOverviewEditors>;
