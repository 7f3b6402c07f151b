// `ProjectNotesTab`: short notes on a project in two audiences, internal and
// client-visible (the client reads the second in its portal). People with
// the notes right post and delete; everyone who sees the tab can export
// every note of both audiences.
import { format, isValid } from "date-fns";
import { Globe, Lock, Send, Trash2 } from "lucide-react";
import { useState, type KeyboardEvent } from "react";
import { useTranslation } from "react-i18next";

import { serviceWords } from "../../../api/api-error";
import { entityId } from "../../../api/records/identity";
import { useCreateProjectNote, useDeleteProjectNote, useProjectNotes } from "../../../api/resources/work/projects";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonPrimary, focusRing, segmentedActive, segmentedOption, segmentedTrack } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import type { ExportSection } from "../../../ui/export/export-columns";
import { ExportButton } from "../../../ui/export/export-button";
import { ExportDialog } from "../../../ui/export/export-dialog";
import type { ProjectNotesTabProps } from "../../../domains/projects/detail/project-tab-views";
import { initialsOf } from "../../../domains/projects/work-item/work-item-figures";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { projectExportName } from "../export-rows";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { audienceCounts, isOwnNote, noteExportRows, notesOf, notesOfAudience, type Note, type NoteAudience } from "./project-notes";

function noteDay(value: string | undefined): string {
  const date = new Date(value ?? "");
  return isValid(date) ? format(date, "MMM d, yyyy", { locale: dateLocale() }) : (value ?? "");
}

export function ProjectNotesTab({ project, readOnly = false }: ProjectNotesTabProps) {
  const { t } = useTranslation(["projects", "common"]);
  const projectId = entityId(project);
  const userName = useAuthStore((s) => s.employee?.name ?? "");
  const query = useProjectNotes(projectId);
  const create = useCreateProjectNote();
  const remove = useDeleteProjectNote();
  const [audience, setAudience] = useState<NoteAudience>("internal");
  const [draft, setDraft] = useState("");
  const [deleting, setDeleting] = useState<Note | null>(null);
  const [exporting, setExporting] = useState(false);

  const internalProject = project.project_type === "internal";
  const shownAudience: NoteAudience = internalProject ? "internal" : audience;
  const all = notesOf(query.data);
  const counts = audienceCounts(all);
  const shown = notesOfAudience(all, shownAudience);
  const audienceLabel = (a: NoteAudience) => (a === "client" ? t("notesAudienceClient") : t("notesAudienceInternal"));

  const post = () => {
    const content = draft.trim();
    if (content === "" || create.isPending) return;
    create.mutate(
      { projectId, data: { content, is_customer_visible: shownAudience === "client", author_name: userName || "Unknown" } },
      {
        onSuccess: () => {
          setDraft("");
          toast.success(t("noteAddedToast"));
        },
        onError: (error) => toast.error(serviceWords(error, t("failedToAddNoteToast"))),
      },
    );
  };

  const onKeyDown = (e: KeyboardEvent<HTMLTextAreaElement>) => {
    if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) {
      e.preventDefault();
      post();
    }
  };

  const confirmDelete = () => {
    const note = deleting;
    if (!note) return;
    remove.mutate(
      { projectId, noteId: entityId(note) },
      {
        onSuccess: () => toast.success(t("noteDeletedToast")),
        onError: (error) => toast.error(serviceWords(error, t("failedToDeleteNoteToast"))),
      },
    );
  };

  const sections: ExportSection[] = [
    {
      key: "notes",
      label: t("notesExportSection"),
      columns: [
        { key: "created_at", header: t("notesColDate"), widthWeight: 1.4 },
        { key: "audience", header: t("notesColAudience"), widthWeight: 1 },
        { key: "author_name", header: t("notesColAuthor"), widthWeight: 1.6 },
        { key: "content", header: t("notesColContent"), widthWeight: 5 },
      ],
    },
  ];

  const exportButton = <ExportButton disabled={all.length === 0} onClick={() => setExporting(true)} />;

  return (
    <div className="flex flex-col gap-3">
      {internalProject ? (
        <div className="flex justify-end">{exportButton}</div>
      ) : (
        <>
          <div className="flex flex-wrap items-center gap-3">
            <div role="radiogroup" aria-label={t("notesAudienceLabel")} className={segmentedTrack}>
              {(
                [
                  ["internal", Lock, t("notesInternalLabel")],
                  ["client", Globe, t("notesClientLabel")],
                ] as const
              ).map(([id, Icon, label]) => (
                <button
                  key={id}
                  type="button"
                  role="radio"
                  aria-checked={audience === id}
                  className={cn(segmentedOption, audience === id && segmentedActive)}
                  onClick={() => setAudience(id)}
                >
                  <Icon aria-hidden="true" className="h-3.5 w-3.5" />
                  {label}
                  <span className="rounded-full bg-muted px-1.5 text-[11px] font-semibold tabular-nums">{counts[id]}</span>
                </button>
              ))}
            </div>
            <div className="ml-auto">{exportButton}</div>
          </div>
          <p
            className={cn(
              "rounded-md border px-3 py-2 text-sm",
              audience === "internal" ? "border-amber/40 bg-amber/10 text-foreground" : "border-teal/40 bg-teal/10 text-foreground",
            )}
          >
            <strong className="font-semibold">{audience === "internal" ? t("notesInternalBannerHead") : t("notesClientBannerHead")}</strong>
            {" — "}
            {audience === "internal" ? t("notesInternalBannerBody") : t("notesClientBannerBody")}
          </p>
        </>
      )}

      <div className="max-h-[460px] overflow-y-auto rounded-lg border border-border p-3">
        {query.isLoading ? (
          <LoadingState message={t("common:loading")} />
        ) : shown.length === 0 ? (
          <p className="py-8 text-center text-sm text-muted-foreground">{t("noNotesYet")}</p>
        ) : (
          <ol className="flex flex-col gap-3">
            {shown.map((note, index) => {
              const day = noteDay(note.created_at);
              const newDay = index === 0 || day !== noteDay(shown[index - 1]!.created_at);
              return (
                <li key={entityId(note) || index} className="flex flex-col gap-3">
                  {newDay ? (
                    <div className="flex items-center gap-3 text-xs text-muted-foreground" role="separator" aria-label={day}>
                      <span aria-hidden="true" className="h-px flex-1 bg-border" />
                      {day}
                      <span aria-hidden="true" className="h-px flex-1 bg-border" />
                    </div>
                  ) : null}
                  <NoteBubble note={note} own={isOwnNote(note, userName)} day={day} onDelete={readOnly ? undefined : () => setDeleting(note)} />
                </li>
              );
            })}
          </ol>
        )}
      </div>

      {readOnly ? null : (
        <div className="flex items-end gap-2">
          <span className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-primary/15 text-xs font-semibold text-primary">
            {initialsOf(userName)}
          </span>
          <textarea
            rows={2}
            className="field-sizing-content max-h-32 min-h-[3.25rem] flex-1 resize-none rounded-md border border-border bg-card px-3 py-2 text-sm text-foreground placeholder:text-muted-foreground focus:border-primary focus:outline-none"
            value={draft}
            aria-label={t("postNoteBtn")}
            placeholder={
              internalProject ? t("notesGenericPlaceholder") : audience === "internal" ? t("notesInternalPlaceholder") : t("notesClientPlaceholder")
            }
            onChange={(e) => setDraft(e.target.value)}
            onKeyDown={onKeyDown}
          />
          <button
            type="button"
            className={cn(buttonPrimary, "h-9 w-9 px-0")}
            title={t("postNoteBtn")}
            aria-label={t("postNoteBtn")}
            disabled={draft.trim() === "" || create.isPending}
            onClick={post}
          >
            <Send aria-hidden="true" className="h-4 w-4" />
          </button>
        </div>
      )}

      <ConfirmDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        onConfirm={confirmDelete}
        variant="danger"
        title={t("deleteNoteTitle")}
        description={t("deleteNoteDesc")}
        confirmLabel={t("common:delete")}
      />
      <ExportDialog
        open={exporting}
        onClose={() => setExporting(false)}
        title={t("notesExportTitle")}
        description={t("notesExportDesc", { total: all.length })}
        data={noteExportRows(all, audienceLabel)}
        sections={sections}
        filename={projectExportName(project.name, "notes")}
        pdfTitle={t("notesExportPdfTitle", { name: project.name || "project" })}
        pdfSubtitle={t("notesExportPdfSubtitle", { count: all.length })}
        pdfOrientation="landscape"
      />
    </div>
  );
}

type NoteBubbleProps = { note: Note; own: boolean; day: string; onDelete?: () => void };

function NoteBubble({ note, own, day, onDelete }: NoteBubbleProps) {
  const { t } = useTranslation(["projects", "common"]);
  const author = note.author_name ?? "";
  return (
    <div data-own={own ? "" : undefined} className={cn("group flex items-start gap-2", !own && "flex-row-reverse")}>
      <span className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold text-muted-foreground">
        {initialsOf(author)}
      </span>
      <div className="max-w-[80%] rounded-lg border border-border bg-card px-3 py-2">
        <div className="flex items-center gap-2 text-xs">
          <span className={cn("font-semibold", own ? "text-primary" : "text-foreground")}>{own ? t("notesAuthorYouLabel") : author}</span>
          <span className="text-muted-foreground">{day}</span>
          {onDelete ? (
            <button
              type="button"
              title={t("common:delete")}
              aria-label={t("common:delete")}
              className={cn(focusRing, "ml-auto rounded p-0.5 text-muted-foreground opacity-0 group-hover:opacity-100 hover:text-destructive focus-visible:opacity-100")}
              onClick={onDelete}
            >
              <Trash2 aria-hidden="true" className="h-3.5 w-3.5" />
            </button>
          ) : null}
        </div>
        <p className="mt-1 text-sm whitespace-pre-line text-foreground">{note.content}</p>
      </div>
    </div>
  );
}
