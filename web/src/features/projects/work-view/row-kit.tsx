// What every row and card of the work view draws from and that changes only
// with the language, the statuses or the viewer's rights: the texts, the
// date labels, the status lists and the actions. One translation hook for
// the whole view instead of a dozen in each row: a row costs less to draw
// when a wheel step brings it in, and the kit's value stays the same object
// between draws, so a memoised row is not drawn again for its sake.
import type { TFunction } from "i18next";
import { createContext, useContext, useMemo, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { formatDuration } from "../../../lib/format-duration";
import { keptResults } from "../../../lib/kept-results";
import { translateSystemLabel } from "../../../api/records/system-labels";
import { priorityStyleOf } from "../../../ui/status/status-styles";
import { PRIORITIES, type WorkPriority } from "./edits/priority-write";
import type { WorkColors, WorkStatuses } from "./use-work-view-data";
import { useWorkView, type WorkViewActions } from "./work-view-context";
import { dateRangeLabel, formatWorkDate } from "./work-dates";
import type { Today, WorkCategories } from "./work-model";

export type WorkRowTexts = ReturnType<typeof rowTexts>;

export type PriorityChoice = { key: WorkPriority; label: string; color: string };

// The parts that only follow the language.
export type RowTexts = {
  t: TFunction;
  texts: WorkRowTexts;
  // The label of a priority as its chip shows it.
  priorityLabel: (priority: string | null | undefined) => string;
  priorityChoices: readonly PriorityChoice[];
  // A status's name as its chip writes it.
  statusLabel: (name: string) => string;
  // A date as the chips and tooltips write it, worked out once per day and pattern.
  day: (value: string | null | undefined, pattern?: string) => string;
  dateRange: (start: string | null | undefined, due: string | null | undefined) => string | null;
  // Hours in the compact form (3h 20m), worked out once per figure.
  duration: (hours: number) => string;
};

// The parts that follow the statuses and the viewer's rights.
export type WorkRowKit = {
  readOnly: boolean;
  readOnlyMilestones: boolean;
  statuses: WorkStatuses;
  colors: WorkColors;
  categories: WorkCategories;
  today: Today;
  actions: WorkViewActions;
};

const MARKER: Record<WorkPriority, string> = { critical: "#D32F2F", high: "#FB923C", medium: "#FFC107", low: "#888888" };

function rowTexts(t: TFunction) {
  return {
    toggleSubtasks: t("dialogToggleSubtasksTitle", { defaultValue: "Toggle subtasks" }),
    addSubtaskShort: t("btnSubTaskShort", { defaultValue: "Sub" }),
    addSubtask: t("dialogAddSubtaskTitle", { defaultValue: "Add subtask" }),
    viewTask: t("dialogViewTaskDetailsTitle", { defaultValue: "View task details" }),
    deleteTask: t("dialogDeleteTaskTitle", { defaultValue: "Delete task" }),
    viewSubtask: t("dialogViewSubtaskDetailsTitle", { defaultValue: "View subtask details" }),
    deleteSubtask: t("dialogDeleteSubtaskTitle", { defaultValue: "Delete subtask" }),
    viewDetails: t("dialogViewDetailsTitle", { defaultValue: "View details" }),
    logHours: t("dialogLogHoursTitle", { defaultValue: "Log hours" }),
    more: t("moreLinkText", { defaultValue: "more" }),
    assignSomeone: t("dialogAssignSomeoneTitle", { defaultValue: "Assign someone" }),
    logTrackedHours: t("dialogLogTrackedHoursTitle", { defaultValue: "Log tracked hours" }),
    setDates: t("dialogSetDatesTitle", { defaultValue: "Set dates" }),
    pastDue: t("dialogPastDueTitle", { defaultValue: "Past due" }),
    clickToEditDates: t("dialogClickToEditDatesTitle", { defaultValue: "Click to edit dates" }),
    clickToEdit: t("clickToEditDatesText", { defaultValue: "Click to edit" }),
    start: t("startLabel", { defaultValue: "Start" }),
    due: t("dueLabel", { defaultValue: "Due" }),
    notSet: t("support:notSetText", { defaultValue: "Not set" }),
    statusMenu: t("workViewStatusMenu", { defaultValue: "Status" }),
    priority: t("projects:priorityLabel"),
    blocked: t("common:blocked"),
    blockedHint: t("common:blockedHint"),
    trackedAuto: t("common:trackedAutoTooltip"),
    trackedOver: t("common:trackedOverEstimateTooltip"),
  };
}

function languageKit(t: TFunction): RowTexts {
  const label = keptResults((priority) => t(`common:${priorityStyleOf(priority).labelKey}`, { defaultValue: priority }));
  const days = keptResults((key) => {
    const [pattern = "", value = ""] = key.split("\u0000");
    return formatWorkDate(value, pattern);
  });
  const durations = keptResults((key) => formatDuration(Number(key)));
  const statuses = keptResults((name) => translateSystemLabel(name, "taskStatus"));
  const ranges = keptResults((key) => {
    const [start = "", due = ""] = key.split("\u0000");
    return dateRangeLabel(start || undefined, due || undefined, t);
  });
  return {
    t,
    texts: rowTexts(t),
    priorityLabel: (priority) => label(priority ?? ""),
    priorityChoices: PRIORITIES.map((key) => ({ key, label: t(`common:${priorityStyleOf(key).labelKey}`), color: MARKER[key] })),
    statusLabel: (name) => statuses(name),
    day: (value, pattern = "MMM d") => (value ? days(`${pattern}\u0000${value}`) : formatWorkDate(value, pattern)),
    dateRange: (start, due) => ranges(`${start ?? ""}\u0000${due ?? ""}`),
    duration: (hours) => durations(String(hours)),
  };
}

const RowTextsContext = createContext<RowTexts | null>(null);
const WorkRowKitContext = createContext<WorkRowKit | null>(null);

// The one translation hook of the rows beneath it.
export function RowTextsProvider({ children }: { children: ReactNode }) {
  const { t, i18n, ready } = useTranslation(["projects", "common", "systemLabels"]);
  // A language switch or a namespace arriving gives a new `t`.
  const texts = useMemo(() => languageKit(t), [t, i18n.language, ready]);
  return <RowTextsContext.Provider value={texts}>{children}</RowTextsContext.Provider>;
}

function ViewKitProvider({ children }: { children: ReactNode }) {
  const { readOnly, readOnlyMilestones, data, actions } = useWorkView();
  const { statuses, colors, categories, today } = data;
  const kit = useMemo<WorkRowKit>(
    () => ({ readOnly, readOnlyMilestones, statuses, colors, categories, today, actions }),
    [readOnly, readOnlyMilestones, statuses, colors, categories, today, actions],
  );
  return <WorkRowKitContext.Provider value={kit}>{children}</WorkRowKitContext.Provider>;
}

export function WorkRowKitProvider({ children }: { children: ReactNode }) {
  return (
    <RowTextsProvider>
      <ViewKitProvider>{children}</ViewKitProvider>
    </RowTextsProvider>
  );
}

export function useRowTexts(): RowTexts {
  const value = useContext(RowTextsContext);
  if (!value) throw new Error("useRowTexts outside RowTextsProvider");
  return value;
}

export function useRowKit(): WorkRowKit {
  const value = useContext(WorkRowKitContext);
  if (!value) throw new Error("useRowKit outside WorkRowKitProvider");
  return value;
}
