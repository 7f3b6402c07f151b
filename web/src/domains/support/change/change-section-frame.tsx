// One editable section of a change's detail: its header with the pencil,
// and either what it shows or its editor with Cancel and Save.
import type { ReactNode } from "react";

import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import type { SectionEditor } from "../detail/use-section-editor";
import { EditableSectionHeader, InlineSaveBar } from "../incident-widgets";
import type { ChangeSection, SectionDrafts } from "./change-sections";

export type ChangeSectionsProps = {
  editor: SectionEditor<ChangeSection, SectionDrafts>;
  onEdit: (section: ChangeSection) => void;
  onSave: (section: ChangeSection) => void;
  // Final changes lock every section but Actual Execution.
  isFinal: boolean;
  actualEditable: boolean;
};

type FrameProps = {
  section: ChangeSection;
  title: string;
  props: ChangeSectionsProps;
  locked?: boolean;
  editorBody: () => ReactNode;
  children: ReactNode;
};

export function SectionFrame({ section, title, props, locked, editorBody, children }: FrameProps) {
  const editing = props.editor.editing === section;
  return (
    <section className="flex flex-col gap-2" data-section={section}>
      <EditableSectionHeader onEdit={() => props.onEdit(section)} isEditing={editing} isClosed={locked ?? props.isFinal}>
        {title}
      </EditableSectionHeader>
      {editing ? (
        <div className="flex flex-col gap-2">
          {editorBody()}
          <InlineSaveBar onSave={() => props.onSave(section)} onCancel={props.editor.cancel} />
        </div>
      ) : (
        children
      )}
    </section>
  );
}

export function DraftTextArea({ value, onChange, placeholder, label }: { value: string; onChange: (v: string) => void; placeholder: string; label: string }) {
  return <textarea aria-label={label} value={value} placeholder={placeholder} rows={4} className={cn(field, "h-auto min-h-[96px] py-2")} onChange={(e) => onChange(e.target.value)} />;
}

export function ShownText({ text, empty, tone = "plain" }: { text: string; empty: string; tone?: "plain" | "muted" | "amber" }) {
  if (!text) return <p className="text-sm text-muted-foreground">{empty}</p>;
  return (
    <p
      className={cn(
        "text-sm whitespace-pre-wrap break-words",
        tone === "muted" && "rounded-md bg-muted/50 p-3",
        tone === "amber" && "rounded-md border-l-4 border-amber-500 bg-amber-500/5 p-3",
      )}
    >
      {text}
    </p>
  );
}

export function LabelledField({ label, children, hint }: { label: string; children: ReactNode; hint?: string }) {
  return (
    <label className="flex min-w-0 flex-1 flex-col gap-1 text-xs font-medium">
      <span className="text-muted-foreground">{label}</span>
      {children}
      {hint ? <span className="text-[11px] font-normal text-muted-foreground">{hint}</span> : null}
    </label>
  );
}

export function ValueCell({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex min-w-0 flex-1 flex-col gap-1">
      <span className="text-[11px] text-muted-foreground">{label}</span>
      <span className="text-sm">{children}</span>
    </div>
  );
}
