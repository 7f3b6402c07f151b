// Pieces the company policy panels share: who may change them, the edit and
// delete buttons of a list row, a labelled field of a dialog, the small
// "label: value" item of a record's grid, and the save of a dialog that
// keeps its draft when the service refuses it.
import { Pencil, Trash2 } from "lucide-react";
import { useId, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";
import { settingsInputStyle, settingsLabelStyle, settingsTextAreaStyle } from "../../../ui/settings-blocks/settings-fields";
import { toast } from "../../../ui/toast/toast-store";

// Without the edit right on the workspace settings the panels are read-only.
export function useMayEditSettings(): boolean {
  return usePermissions().hasEditAny("workspace_settings.general");
}

export type RowActionsProps = { name: string; onEdit: () => void; onDelete: () => void };

export function RowActions({ name, onEdit, onDelete }: RowActionsProps) {
  const { t } = useTranslation("common");
  const small = cn(focusRing, "inline-flex h-7 w-7 items-center justify-center rounded-md text-muted-foreground transition-colors hover:bg-muted");
  return (
    <div className="flex shrink-0 items-center gap-1">
      <button type="button" className={cn(small, "hover:text-foreground")} onClick={onEdit} aria-label={`${t("edit")} ${name}`}>
        <Pencil aria-hidden="true" className="h-3.5 w-3.5" />
      </button>
      <button type="button" className={cn(small, "hover:text-destructive")} onClick={onDelete} aria-label={`${t("delete")} ${name}`}>
        <Trash2 aria-hidden="true" className="h-3.5 w-3.5" />
      </button>
    </div>
  );
}

type FieldProps = { label: ReactNode; className?: string; children: (id: string) => ReactNode };

export function Field({ label, className, children }: FieldProps) {
  const id = useId();
  return (
    <div className={cn("flex min-w-0 flex-col", className)}>
      <label htmlFor={id} className={settingsLabelStyle}>
        {label}
      </label>
      {children(id)}
    </div>
  );
}

export type TextFieldProps = {
  label: ReactNode;
  value: string;
  onChange: (text: string) => void;
  type?: "text" | "number" | "time";
  step?: string;
  min?: number;
  max?: number;
  placeholder?: string;
  className?: string;
  invalid?: boolean;
};

export function TextField({ label, value, onChange, type = "text", className, invalid, ...rest }: TextFieldProps) {
  return (
    <Field label={label} className={className}>
      {(id) => (
        <input
          id={id}
          type={type}
          value={value}
          onChange={(event) => onChange(event.target.value)}
          aria-invalid={invalid || undefined}
          className={cn(settingsInputStyle, invalid && "border-destructive")}
          {...rest}
        />
      )}
    </Field>
  );
}

export function TextAreaField({ label, value, onChange, placeholder }: Pick<TextFieldProps, "label" | "value" | "onChange" | "placeholder">) {
  return (
    <Field label={label}>
      {(id) => <textarea id={id} value={value} placeholder={placeholder} onChange={(event) => onChange(event.target.value)} className={settingsTextAreaStyle} />}
    </Field>
  );
}

export function GridItem({ label, value }: { label: ReactNode; value: ReactNode }) {
  return (
    <div className="min-w-0 truncate text-xs text-muted-foreground">
      {label}: <span className="text-foreground">{value}</span>
    </div>
  );
}

export function ProblemLine({ text }: { text: string | null }) {
  if (!text) return null;
  return (
    <p role="alert" className="text-sm text-destructive">
      {text}
    </p>
  );
}

type Toasts = { success: [message: string, title: string]; failure: [message: string, title: string] };

// Runs one save: on success the dialog closes with its toast; on failure
// the dialog and its draft stay and only the failure toast shows.
export async function saveAndClose(run: () => Promise<unknown>, close: () => void, toasts: Toasts): Promise<void> {
  try {
    await run();
  } catch {
    toast.error(...toasts.failure);
    return;
  }
  close();
  toast.success(...toasts.success);
}

// A request started from a confirmation that has already closed.
export function runReported(run: () => Promise<unknown>, toasts: Toasts): void {
  run().then(
    () => toast.success(...toasts.success),
    () => toast.error(...toasts.failure),
  );
}
