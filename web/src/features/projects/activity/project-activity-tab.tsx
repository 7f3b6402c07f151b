// `ProjectActivityTab`: what happened on a project, newest first and by day,
// in the user's language, narrowed by kind and a search, and exported as
// shown. It only reads the log that comes with the project record.
import { format, isValid, parseISO } from "date-fns";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { SearchInput } from "../../../ui/frame/search-input";
import { ExportButton } from "../../../ui/export/export-button";
import { ExportDialog } from "../../../ui/export/export-dialog";
import type { ExportSection } from "../../../ui/export/export-columns";
import type { ProjectActivityTabProps } from "../../../domains/projects/detail/project-tab-views";
import { useToggleOrder } from "../../../ui/widgets/use-toggle-order";
import { ViewToggle } from "../../../ui/widgets/view-toggle";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { activityActor, activityEntriesOf, activityText, quotedRuns } from "../activity-text";
import { projectExportName } from "../export-rows";
import {
  ACTIVITY_FILTER_IDS,
  ACTIVITY_FILTERS,
  ACTIVITY_KIND_ENGLISH,
  ACTIVITY_TONES,
  activityCounts,
  activityExportRows,
  dayGroups,
  logEntries,
  shownActivity,
  type ActivityFilter,
  type DayGroup,
  type LogEntry,
} from "./activity-log";

const FILTER_GROUP = "project.activity.filter";

export function ProjectActivityTab({ project }: ProjectActivityTabProps) {
  const { t } = useTranslation(["projects", "common", "systemLabels"]);
  const toggle = useToggleOrder(FILTER_GROUP, ACTIVITY_FILTER_IDS);
  const [filter, setFilter] = useState<ActivityFilter>(() => (toggle.first ?? "all") as ActivityFilter);
  const [search, setSearch] = useState("");
  const [exporting, setExporting] = useState(false);

  const log = (project as { activity_log?: unknown }).activity_log;
  const entries = useMemo(() => logEntries(activityEntriesOf(log)), [log]);
  const counts = activityCounts(entries);
  const shown = shownActivity(entries, filter, search);
  const narrowed = filter !== "all" || search.trim() !== "";
  const actorOf = (entry: LogEntry) => activityActor(entry, t);
  const textOf = (entry: LogEntry) => activityText(entry, t);
  const kindLabel = (entry: LogEntry) => t(`projects:activityKind_${entry.meta.kind}`, { defaultValue: ACTIVITY_KIND_ENGLISH[entry.meta.kind] });

  const sections: ExportSection[] = [
    {
      key: "activity",
      label: t("projects:activityExportSection"),
      columns: [
        { key: "timestamp", header: t("projects:activityColTimestamp"), widthWeight: 1.4 },
        { key: "user", header: t("projects:activityColUser"), widthWeight: 2 },
        { key: "kind", header: t("projects:activityColKind"), widthWeight: 0.8 },
        { key: "action", header: t("projects:activityColAction"), widthWeight: 1.6 },
        { key: "details", header: t("projects:activityColDetails"), widthWeight: 3.2 },
      ],
    },
  ];

  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <SearchInput label={t("projects:searchActivityPlaceholder")} value={search} onChange={setSearch} className="min-w-48 flex-1 sm:max-w-xs" />
        <ViewToggle
          groupId={FILTER_GROUP}
          value={filter}
          onChange={(id) => setFilter(id as ActivityFilter)}
          order={toggle.order}
          onOrderChange={toggle.setOrder}
          ariaLabel={t("projects:activityFilterLabel")}
          options={ACTIVITY_FILTERS.map((f) => ({ id: f.id, label: t(`projects:${f.labelKey}`, { defaultValue: f.english }), badge: counts[f.id] }))}
        />
        <div className="ml-auto flex items-center gap-3">
          {narrowed ? (
            <span className="text-xs text-muted-foreground tabular-nums">
              {t("projects:activityFilterActiveCaption", { shown: shown.length, total: entries.length })}
            </span>
          ) : null}
          <ExportButton disabled={shown.length === 0} onClick={() => setExporting(true)} />
        </div>
      </div>

      {shown.length === 0 ? (
        <div className="rounded-lg border border-dashed border-border px-4 py-10 text-center text-sm text-muted-foreground">
          {t("projects:noActivityRecorded")}
        </div>
      ) : (
        dayGroups(shown).map((group) => <ActivityDay key={group.day} group={group} actorOf={actorOf} textOf={textOf} kindLabel={kindLabel} />)
      )}

      <ExportDialog
        open={exporting}
        onClose={() => setExporting(false)}
        title={t("projects:activityExportTitle")}
        description={
          shown.length === entries.length
            ? t("projects:activityExportDescAll", { total: entries.length })
            : t("projects:activityExportDescFiltered", { count: shown.length, total: entries.length })
        }
        data={activityExportRows(shown, actorOf, textOf)}
        sections={sections}
        filename={projectExportName(project.name, "activity")}
        pdfTitle={t("projects:activityExportPdfTitle", { name: project.name || "project" })}
        pdfSubtitle={t("projects:activityExportPdfSubtitle", { count: shown.length })}
        pdfOrientation="landscape"
      />
    </div>
  );
}

function dayTitle(day: string): string {
  const date = parseISO(day);
  return (isValid(date) ? format(date, "MMM d, yyyy", { locale: dateLocale() }) : day).toUpperCase();
}

type ActivityDayProps = {
  group: DayGroup;
  actorOf: (entry: LogEntry) => string;
  textOf: (entry: LogEntry) => string;
  kindLabel: (entry: LogEntry) => string;
};

function ActivityDay({ group, actorOf, textOf, kindLabel }: ActivityDayProps) {
  const { t } = useTranslation("projects");
  const count = group.entries.length;
  return (
    <section aria-label={dayTitle(group.day)}>
      <div className="sticky top-0 z-10 flex items-center gap-3 bg-background py-1.5">
        <h3 className="text-xs font-semibold tracking-wide text-muted-foreground">{dayTitle(group.day)}</h3>
        <span aria-hidden="true" className="h-px flex-1 bg-border" />
        <span className="text-xs text-muted-foreground tabular-nums">
          {count} {count === 1 ? t("eventSingular") : t("eventPlural")}
        </span>
      </div>
      <ol className="ml-2 border-l border-border">
        {group.entries.map((entry, index) => {
          const tone = ACTIVITY_TONES[entry.meta.tone];
          return (
            <li key={`${entry.timestamp ?? ""}-${index}`} className="relative py-2 pl-5">
              <span aria-hidden="true" className={cn("absolute top-3.5 -left-[5px] h-2.5 w-2.5 rounded-full border-2 bg-card", tone.border)} />
              <p className="text-sm text-foreground">
                <span className="font-semibold">{actorOf(entry)}</span> <QuotedText text={textOf(entry)} />
              </p>
              <p className="mt-1 flex items-center gap-1.5 text-xs text-muted-foreground">
                <span className={cn("rounded-full px-2 py-0.5 font-medium", tone.color, tone.background)}>{kindLabel(entry)}</span>
                <span aria-hidden="true">·</span>
                <span className="tabular-nums">{Number.isNaN(entry.time) ? "" : format(entry.time, "HH:mm")}</span>
              </p>
            </li>
          );
        })}
      </ol>
    </section>
  );
}

// Quoted runs in a heavier weight, as text nodes: a title that looks like
// markup shows as typed.
export function QuotedText({ text }: { text: string }) {
  return (
    <>
      {quotedRuns(text).map((run, i) =>
        run.quoted ? (
          <span key={i} className="font-medium">
            {run.text}
          </span>
        ) : (
          run.text
        ),
      )}
    </>
  );
}
