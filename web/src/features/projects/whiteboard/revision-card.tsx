// One saved revision in the panel: number, title, status chip, who froze
// how much and when, the note, the client's decision, and its actions.
import { Eye, EyeOff, RotateCcw, Trash2 } from "lucide-react";
import type { CSSProperties } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { WhiteboardRevision } from "../../../api/records/work";
import { buttonSecondary, chip, iconButton } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { approvalLine, formatRevisionTime, revisionMeta, revisionTone, type RevisionTone } from "./revision-display";
import { RevisionPreview } from "./revision-preview";

const TONE_TEXT: Record<RevisionTone, [key: string, english: string]> = {
  pending: ["whiteboardStatusPending", "Awaiting approval"],
  approved: ["whiteboardStatusApproved", "Approved"],
  rejected: ["whiteboardStatusRejected", "Rejected"],
  draft: ["whiteboardStatusDraft", "Draft"],
};

const tinted = (color: string, fill: number, edge: number): CSSProperties => ({
  color,
  background: `color-mix(in srgb, ${color} ${fill}%, transparent)`,
  borderColor: `color-mix(in srgb, ${color} ${edge}%, transparent)`,
});

const TONE_STYLE: Record<RevisionTone, CSSProperties | undefined> = {
  pending: tinted("var(--color-amber)", 14, 30),
  approved: tinted("var(--color-primary)", 16, 32),
  rejected: tinted("var(--color-terracotta)", 14, 30),
  draft: undefined,
};

export type RevisionCardProps = {
  projectId: string;
  revision: WhiteboardRevision;
  readOnly: boolean;
  previewOpen: boolean;
  onTogglePreview: () => void;
  onRestore: () => void;
  onDelete: () => void;
};

const smallButton = cn(buttonSecondary, "h-7 gap-1 px-2 py-0 text-xs");

function ApprovalLine({ revision, tone }: { revision: WhiteboardRevision; tone: RevisionTone }) {
  const { t } = useTranslation("projects");
  const line = approvalLine(revision, tone);
  if (!line) return null;
  return <p className="text-xs text-muted-foreground">{t(line.key, line.values)}</p>;
}

export function RevisionCard({ projectId, revision, readOnly, previewOpen, onTogglePreview, onRestore, onDelete }: RevisionCardProps) {
  const { t } = useTranslation(["projects", "common"]);
  const tone = revisionTone(revision.status);
  const [toneKey, toneEnglish] = TONE_TEXT[tone];
  const comments = revision.approval?.comments;
  const meta = revisionMeta(revision);

  return (
    <li className="flex flex-col gap-1.5 rounded-md border border-border bg-card p-3 text-sm" aria-label={`#${revision.revision_number ?? ""}`}>
      <div className="flex items-start gap-2">
        <span className="shrink-0 font-semibold text-muted-foreground">#{revision.revision_number ?? ""}</span>
        <span className="min-w-0 flex-1 font-medium break-words text-foreground">{revision.title}</span>
        <span className={cn(chip.sm, "shrink-0", tone === "draft" && "text-muted-foreground")} style={TONE_STYLE[tone]}>
          {t(`projects:${toneKey}`, { defaultValue: toneEnglish })}
        </span>
      </div>
      <p className="text-xs text-muted-foreground">
        {[t(`projects:${meta.elements.key}`, meta.elements.values), meta.author].filter(Boolean).join(" · ")}
      </p>
      {revision.created_at ? <p className="text-xs text-muted-foreground">{formatRevisionTime(revision.created_at)}</p> : null}
      {revision.note ? <p className="text-xs whitespace-pre-line text-foreground">{revision.note}</p> : null}
      <ApprovalLine revision={revision} tone={tone} />
      {comments ? <p className="text-xs text-muted-foreground italic">{comments}</p> : null}
      <div className="mt-1 flex flex-wrap items-center gap-1.5">
        <button type="button" className={smallButton} aria-expanded={previewOpen} onClick={onTogglePreview}>
          {previewOpen ? <EyeOff aria-hidden="true" className="h-3.5 w-3.5" /> : <Eye aria-hidden="true" className="h-3.5 w-3.5" />}
          {previewOpen ? t("projects:whiteboardPreviewHide") : t("projects:whiteboardPreviewShow")}
        </button>
        {readOnly ? null : (
          <>
            <button type="button" className={smallButton} onClick={onRestore}>
              <RotateCcw aria-hidden="true" className="h-3.5 w-3.5" />
              {t("projects:whiteboardRestore")}
            </button>
            <button
              type="button"
              className={cn(iconButton, "ml-auto h-7 w-7 hover:text-destructive")}
              aria-label={t("common:delete")}
              title={t("common:delete")}
              onClick={onDelete}
            >
              <Trash2 aria-hidden="true" className="h-3.5 w-3.5" />
            </button>
          </>
        )}
      </div>
      {previewOpen ? <RevisionPreview projectId={projectId} revisionId={entityId(revision)} height={150} /> : null}
    </li>
  );
}
