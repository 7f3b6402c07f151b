// Picks the task or subtask that tracked time moves to: the employee's open
// tasks and subtasks in two sections, narrowed by a search over titles and
// the line beneath them.
import { CheckSquare, ListChecks } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../../lib/cn";
import { focusRing } from "../../../../ui/design/recipes";
import { Modal } from "../../../../ui/dialogs/modal";
import { IconSearchField } from "../../../../ui/frame/icon-search-field";
import { matchesSearch, type PickEntry } from "./task-time-view";

export type TaskPickDialogProps = {
  open: boolean;
  mode: "reassign" | "assign";
  entries: { tasks: PickEntry[]; subtasks: PickEntry[] };
  onPick: (entry: PickEntry) => void;
  onClose: () => void;
};

export function TaskPickDialog(props: TaskPickDialogProps) {
  if (!props.open) return null;
  return <OpenTaskPickDialog {...props} />;
}

function OpenTaskPickDialog({ mode, entries, onPick, onClose }: TaskPickDialogProps) {
  const { t } = useTranslation("performance");
  const [query, setQuery] = useState("");
  const tasks = entries.tasks.filter((e) => matchesSearch(e, query));
  const subtasks = entries.subtasks.filter((e) => matchesSearch(e, query));
  const sections = [
    { key: "tasks", title: t("taskTime.sectionTasks"), list: tasks, Icon: CheckSquare },
    { key: "subtasks", title: t("taskTime.sectionSubtasks"), list: subtasks, Icon: ListChecks },
  ].filter((s) => s.list.length > 0);

  return (
    <Modal
      open
      size="sm"
      onClose={onClose}
      title={t(mode === "reassign" ? "taskTime.reassignTitle" : "taskTime.assignTitle")}
      description={t(mode === "reassign" ? "taskTime.reassignSubtitle" : "taskTime.assignSubtitle")}
    >
      <div className="flex flex-col gap-3">
        <IconSearchField label={t("taskTime.searchTasks")} value={query} onChange={setQuery} className="h-9" />
        {sections.length === 0 ? <p className="py-4 text-center text-sm text-muted-foreground">{t("taskTime.noOpenTasks")}</p> : null}
        {sections.map(({ key, title, list, Icon }) => (
          <section key={key} aria-label={title} className="flex flex-col gap-1">
            <h3 className="px-1 text-xs font-semibold tracking-wide text-muted-foreground uppercase">{title}</h3>
            <ul className="flex flex-col">
              {list.map((entry) => (
                <li key={`${entry.kind}:${entry.id}`}>
                  <button
                    type="button"
                    className={cn(focusRing, "flex w-full items-start gap-2 rounded-md px-2 py-1.5 text-left hover:bg-muted")}
                    onClick={() => onPick(entry)}
                  >
                    <Icon aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground" />
                    <span className="min-w-0 flex-1">
                      <span className="block truncate text-sm text-foreground">{entry.title}</span>
                      {entry.second ? <span className="block truncate text-xs text-muted-foreground">{entry.second}</span> : null}
                    </span>
                  </button>
                </li>
              ))}
            </ul>
          </section>
        ))}
      </div>
    </Modal>
  );
}
