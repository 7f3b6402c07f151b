// The Resolution tab: how the incident was resolved (code, times, who closed
// it), its resolution notes and root cause edited in place, and the linked
// change request.
import { CheckCircle2, GitPullRequest } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useEmployeeNameLookup } from "../../../api/resources/people/organisation";
import { cn } from "../../../lib/cn";
import { buttonPrimary } from "../../../ui/design/recipes";
import { FIELD_LABEL_CLASS } from "../../../ui/sections/section-widgets";
import { formatIncidentDateTime } from "../incident-format";
import { NEUTRAL_COLOR, RESOLUTION_CODES } from "../incident-vocabulary";
import { ColorDotChip, EditableSectionHeader, InitialsAvatar, InlineSaveBar } from "../incident-widgets";
import { INFO_CARD_CLASS, TEXT_AREA_CLASS, type InlineSections } from "./section-props";

type TextSection = "resolution_notes" | "root_cause";

function TextBlock({ section, label, empty, placeholder, shown, editor, locked, onStart, onSave }: InlineSections & { section: TextSection; label: string; empty: string; placeholder: string }) {
  const editing = editor.editing === section;
  const value = shown[section];
  return (
    <section className="flex flex-col gap-2">
      <EditableSectionHeader isClosed={locked} isEditing={editing} onEdit={() => onStart(section)}>
        {label}
      </EditableSectionHeader>
      {editing ? (
        <>
          <textarea aria-label={label} className={TEXT_AREA_CLASS} value={editor.drafts[section]} placeholder={placeholder} onChange={(e) => editor.update({ [section]: e.target.value })} />
          <InlineSaveBar onSave={() => onSave(section)} onCancel={editor.cancel} />
        </>
      ) : value ? (
        <p className="whitespace-pre-wrap break-words text-sm">{value}</p>
      ) : (
        <p className="text-sm text-muted-foreground">{empty}</p>
      )}
    </section>
  );
}

export type IncidentResolutionTabProps = InlineSections & { storedNotes: string; onOpenChange?: (id: string) => void };

export function IncidentResolutionTab(props: IncidentResolutionTabProps) {
  const { t } = useTranslation("support");
  const { shown, storedNotes, onOpenChange } = props;
  // The stored value names the employee who closed it; an older record may hold a name.
  const nameOf = useEmployeeNameLookup();
  const done = shown.status === "resolved" || shown.status === "closed";
  if (!done && !shown.resolution_code && !shown.resolution_notes && !shown.root_cause) {
    return (
      <div className="flex flex-col items-center gap-2 rounded-md border border-dashed border-border px-4 py-8 text-center">
        <CheckCircle2 aria-hidden="true" className="h-6 w-6 text-muted-foreground" />
        <p className="text-sm font-medium">{t("thisIncidentHasNotBeenResolvedYetHelp")}</p>
        <p className="text-xs text-muted-foreground">{t("useResolveActionHint")}</p>
      </div>
    );
  }
  const code = RESOLUTION_CODES.find((c) => c.value === shown.resolution_code);
  const closedBy = shown.closed_by ? nameOf(shown.closed_by) : "";
  const showTexts = Boolean(storedNotes) || Boolean(shown.resolution_notes) || done;
  return (
    <div className="flex flex-col gap-5">
      <div className="grid grid-cols-2 gap-3">
        <div className={INFO_CARD_CLASS}>
          <span className={FIELD_LABEL_CLASS}>{t("resolutionCodeLabel")}</span>
          <span>{shown.resolution_code ? <ColorDotChip color={code?.color ?? NEUTRAL_COLOR}>{code ? t(code.labelKey) : shown.resolution_code}</ColorDotChip> : "--"}</span>
        </div>
        <div className={INFO_CARD_CLASS}>
          <span className={FIELD_LABEL_CLASS}>{t("resolvedAtLabel")}</span>
          <span className="text-sm">{formatIncidentDateTime(shown.resolved_at)}</span>
        </div>
        <div className={INFO_CARD_CLASS}>
          <span className={FIELD_LABEL_CLASS}>{t("closedAtLabel")}</span>
          <span className="text-sm">{formatIncidentDateTime(shown.closed_at)}</span>
        </div>
        <div className={INFO_CARD_CLASS}>
          <span className={FIELD_LABEL_CLASS}>{t("closedByLabel")}</span>
          {closedBy ? (
            <span className="flex items-center gap-2 text-sm" data-closed-by="">
              <InitialsAvatar name={closedBy} />
              {closedBy}
            </span>
          ) : (
            <span className="text-sm">--</span>
          )}
        </div>
      </div>
      {showTexts ? (
        <>
          <TextBlock {...props} section="resolution_notes" label={t("resolutionNotesLabel")} empty={t("noResolutionNotes")} placeholder={t("enterResolutionNotesPlaceholder")} />
          <TextBlock {...props} section="root_cause" label={t("rootCauseLabel")} empty={t("noRootCauseIdentified")} placeholder={t("enterRootCausePlaceholder")} />
        </>
      ) : null}
      {shown.linked_change_id ? (
        <section className="flex flex-col gap-2">
          <span className={FIELD_LABEL_CLASS}>{t("sectionLinkedChangeRequest")}</span>
          <button type="button" className={cn(buttonPrimary, "self-start gap-2")} onClick={() => onOpenChange?.(shown.linked_change_id ?? "")}>
            <GitPullRequest aria-hidden="true" className="h-4 w-4" />
            {t("viewLinkedChangeRequest")}
          </button>
        </section>
      ) : null}
    </div>
  );
}
