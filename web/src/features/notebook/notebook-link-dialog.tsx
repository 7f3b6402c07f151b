// Linking a notebook to a project or a task: two tabs, a debounced search
// and the first 50 matches; what is linked already cannot be chosen again.
import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { field } from "../../ui/design/recipes";
import { Modal } from "../../ui/dialogs/modal";
import { Tabs } from "../../ui/frame/tabs";
import { apiClient } from "../../api/client";
import { listOf } from "../../api/resources/rest-resource";
import { useAddNotebookLink, type Notebook } from "../../api/resources/work/notebooks";
import { useDebouncedValue } from "../../lib/use-debounced-value";
import { toastFailure } from "../../ui/toast/toast-store";

type Kind = "project" | "task";
type Row = { _id?: string; id?: string; title?: string; name?: string };

export function LinkDialog({ notebook, onClose }: { notebook: Notebook; onClose: () => void }) {
  const { t } = useTranslation("notebook");
  const [kind, setKind] = useState<Kind>("project");
  const [search, setSearch] = useState("");
  const query = useDebouncedValue(search.trim(), 300);
  const add = useAddNotebookLink();
  const found = useQuery({
    queryKey: ["notebooks", "link-candidates", kind, query],
    queryFn: async () => listOf<Row>(await apiClient.get<unknown>(kind === "project" ? "/projects" : "/tasks", { search: query, limit: 50 })).slice(0, 50),
  });
  const linked = new Set((notebook.links ?? []).filter((l) => l.entity_type === kind).map((l) => l.entity_id));

  const choose = async (id: string) => {
    try {
      await add.mutateAsync({ id: notebook._id, entityType: kind, entityId: id });
      onClose();
    } catch (error) {
      toastFailure(error, t("linkFailed"));
    }
  };

  return (
    <Modal open onClose={onClose} size="sm" title={t("linkTitle")} description={t("linkDescription")}>
      <div className="flex flex-col gap-3 text-sm">
        <Tabs
          tabs={[
            { id: "project", label: t("projects") },
            { id: "task", label: t("tasks") },
          ]}
          activeTab={kind}
          onTabChange={(id) => setKind(id as Kind)}
        />
        <input className={field} value={search} placeholder={t("linkSearch")} aria-label={t("linkSearch")} onChange={(e) => setSearch(e.target.value)} />
        <ul className="flex max-h-72 flex-col gap-0.5 overflow-y-auto">
          {(found.data ?? []).length === 0 && !found.isLoading ? <li className="px-2 py-2 text-muted-foreground">{t("nothingToLink")}</li> : null}
          {(found.data ?? []).map((row) => {
            const id = String(row._id ?? row.id ?? "");
            const done = linked.has(id);
            return (
              <li key={id}>
                <button
                  type="button"
                  disabled={done || add.isPending}
                  onClick={() => void choose(id)}
                  className="flex w-full items-center justify-between gap-3 rounded-md px-2 py-1.5 text-left hover:bg-muted disabled:opacity-60"
                >
                  <span className="truncate text-foreground">{row.title ?? row.name ?? t("untitled")}</span>
                  {done ? <span className="text-xs text-muted-foreground">{t("linked")}</span> : null}
                </button>
              </li>
            );
          })}
        </ul>
      </div>
    </Modal>
  );
}
