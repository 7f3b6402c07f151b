// The edit state of the allowed-websites list: the edited list, the typed
// text and its error, all reset whenever the saved list or the AI employee
// changes, and the two saves. A failed save keeps the edited list.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { useUpdateAiEmployee } from "../../../api/resources/people/ai-employees";
import { AI_HOST_EXAMPLE, commitTypedHost, sameHostList, withCdnHosts, type HostCommit } from "../../../domains/ai-employees/access/hosts";
import { toast } from "../../../ui/toast/toast-store";

type Edit = { edited: string[] | null; typed: string; error: string };
const FRESH: Edit = { edited: null, typed: "", error: "" };

export function useHostEdits(employeeId: string, saved: readonly string[]) {
  const { t } = useTranslation("team");
  const update = useUpdateAiEmployee();
  const savedKey = `${employeeId}\n${saved.join("\n")}`;
  const [state, setState] = useState<{ key: string } & Edit>({ key: savedKey, ...FRESH });
  const edit: Edit = state.key === savedKey ? state : FRESH;
  const set = (next: Partial<Edit>) => setState({ key: savedKey, ...edit, ...next });
  const shown = edit.edited ?? [...saved];
  const unsaved = edit.edited !== null && !sameHostList(edit.edited, saved);

  const errorText = (result: Extract<HostCommit, { ok: false }>) =>
    result.error === "max" ? t("aiDetailHostsMax") : t("aiDetailHostInvalid", { example: AI_HOST_EXAMPLE });

  // Takes the typed text into the list; null after an error.
  const commit = (): string[] | null => {
    const result = commitTypedHost(shown, edit.typed);
    if (!result.ok) {
      set({ error: errorText(result) });
      return null;
    }
    if (edit.typed.trim()) set({ edited: result.hosts, typed: "", error: "" });
    return result.hosts;
  };
  const send = (hosts: string[], successKey: string) => {
    // The edited list is kept before sending, so a refusal leaves it on screen.
    setState({ key: savedKey, edited: hosts, typed: "", error: "" });
    update.mutate(
      { id: employeeId, changes: { allowed_hosts: hosts } },
      {
        onSuccess: () => toast.success(t(successKey)),
        onError: (error) => toast.error(errorMessage(error, t("aiDetailHostsSaveFailed"))),
      },
    );
  };

  return {
    shown,
    unsaved,
    typed: edit.typed,
    error: edit.error,
    saving: update.isPending,
    type: (typed: string) => set({ typed, error: "" }),
    add: () => void commit(),
    remove: (host: string) => set({ edited: shown.filter((h) => h !== host) }),
    save: () => {
      if (update.isPending) return;
      const hosts = commit();
      if (!hosts || sameHostList(hosts, saved)) return;
      send(hosts, "aiDetailHostsSaved");
    },
    addCdn: () => {
      if (update.isPending) return;
      const hosts = commit();
      if (!hosts) return;
      const result = withCdnHosts(hosts);
      if (!result.ok) return set({ edited: hosts, typed: "", error: errorText(result) });
      send(result.hosts, "aiDetailHostsCdnAdded");
    },
  };
}
