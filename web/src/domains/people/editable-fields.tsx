// The profile's inline editors: one field (text or date), a list of texts and
// a group of fields saved as one object. Each edits a copy, saves through
// `onSave` and closes only when the save succeeded; cancel (or Escape on a
// field) puts the shown values back.
import { Check, Pencil, Plus, X } from "lucide-react";
import { useState, type KeyboardEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { field as fieldRecipe, iconButton } from "../../ui/design/recipes";
import { DatePicker } from "../../ui/pickers/date-picker";
import { addListItem, NO_VALUE } from "./people-rules";

const labelClass = "text-xs text-muted-foreground";

function SaveCancel({ onSave, onCancel, busy }: { onSave: () => void; onCancel: () => void; busy: boolean }) {
  const { t } = useTranslation("common");
  return (
    <span className="flex shrink-0 gap-1">
      <button type="button" className={iconButton} aria-label={t("save")} disabled={busy} onClick={onSave}>
        <Check aria-hidden="true" className="h-4 w-4" />
      </button>
      <button type="button" className={iconButton} aria-label={t("cancel")} disabled={busy} onClick={onCancel}>
        <X aria-hidden="true" className="h-4 w-4" />
      </button>
    </span>
  );
}

function EditButton({ label, onClick }: { label: string; onClick: () => void }) {
  const { t } = useTranslation("team");
  return (
    <button type="button" className={cn(iconButton, "h-7 w-7")} aria-label={t("editField", { field: label })} onClick={onClick}>
      <Pencil aria-hidden="true" className="h-3.5 w-3.5" />
    </button>
  );
}

// Runs a save and reports whether the editor may close.
function useSaving(): [boolean, (save: () => Promise<boolean>) => Promise<boolean>] {
  const [busy, setBusy] = useState(false);
  const run = async (save: () => Promise<boolean>) => {
    setBusy(true);
    try {
      return await save();
    } finally {
      setBusy(false);
    }
  };
  return [busy, run];
}

export type EditableFieldProps = {
  label: string;
  value: string | undefined;
  kind?: "text" | "email" | "tel" | "date";
  shown?: ReactNode;
  onSave: (value: string) => Promise<boolean>;
};

export function EditableField({ label, value, kind = "text", shown, onSave }: EditableFieldProps) {
  const current = kind === "date" ? (value ?? "").slice(0, 10) : (value ?? "");
  const [draft, setDraft] = useState<string | null>(null);
  const [busy, run] = useSaving();

  const save = async () => {
    if (draft === null) return;
    if (draft === current) return setDraft(null);
    if (await run(() => onSave(draft))) setDraft(null);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") {
      event.preventDefault();
      void save();
    } else if (event.key === "Escape") {
      // The editor, not the drawer around it, takes this Escape.
      event.preventDefault();
      setDraft(null);
    }
  };

  return (
    <div className="flex min-w-0 flex-col gap-0.5">
      <span className={labelClass}>{label}</span>
      {draft === null ? (
        <button
          type="button"
          className="min-w-0 rounded text-left text-sm break-words hover:bg-muted/60"
          aria-label={`${label}: ${current || NO_VALUE}`}
          onClick={() => setDraft(current)}
        >
          {shown ?? (current || NO_VALUE)}
        </button>
      ) : (
        <span className="flex items-center gap-1">
          {kind === "date" ? (
            <DatePicker value={draft} onChange={setDraft} className="h-8 flex-1" />
          ) : (
            <input
              type={kind}
              aria-label={label}
              // The field opens because the user asked for it.
              autoFocus
              className={cn(fieldRecipe, "h-8 flex-1")}
              value={draft}
              disabled={busy}
              onChange={(e) => setDraft(e.target.value)}
              onKeyDown={onKeyDown}
            />
          )}
          <SaveCancel busy={busy} onSave={() => void save()} onCancel={() => setDraft(null)} />
        </span>
      )}
    </div>
  );
}

export type EditableListProps = {
  title: string;
  items: readonly string[] | undefined;
  placeholder: string;
  emptyText: string;
  onSave: (items: string[]) => Promise<boolean>;
};

export function EditableList({ title, items, placeholder, emptyText, onSave }: EditableListProps) {
  const { t } = useTranslation("team");
  const [draft, setDraft] = useState<string[] | null>(null);
  const [text, setText] = useState("");
  const [busy, run] = useSaving();
  const shown = draft ?? items ?? [];

  const add = () => {
    setDraft((d) => addListItem(d ?? [], text));
    setText("");
  };
  const save = async () => {
    if (draft && (await run(() => onSave(draft)))) setDraft(null);
  };

  return (
    <section className="flex flex-col gap-2">
      <header className="flex items-center justify-between gap-2">
        <h3 className="text-sm font-semibold">{title}</h3>
        {draft === null ? (
          <EditButton label={title} onClick={() => setDraft([...(items ?? [])])} />
        ) : (
          <SaveCancel busy={busy} onSave={() => void save()} onCancel={() => setDraft(null)} />
        )}
      </header>
      {shown.length === 0 && draft === null ? <p className="text-sm text-muted-foreground">{emptyText}</p> : null}
      <ul className="flex flex-wrap gap-1.5" aria-label={title}>
        {shown.map((item) => (
          <li key={item} className="inline-flex items-center gap-1 rounded-md border border-border bg-muted px-2 py-0.5 text-xs">
            {item}
            {draft !== null ? (
              <button
                type="button"
                aria-label={t("removeItem", { item })}
                className="rounded text-muted-foreground hover:text-foreground"
                onClick={() => setDraft(draft.filter((i) => i !== item))}
              >
                <X aria-hidden="true" className="h-3 w-3" />
              </button>
            ) : null}
          </li>
        ))}
      </ul>
      {draft !== null ? (
        <span className="flex gap-1">
          <input
            aria-label={placeholder}
            placeholder={placeholder}
            className={cn(fieldRecipe, "h-8 flex-1")}
            value={text}
            onChange={(e) => setText(e.target.value)}
            onKeyDown={(e) => {
              if (e.key !== "Enter") return;
              e.preventDefault();
              add();
            }}
          />
          <button type="button" className={iconButton} aria-label={t("addItem")} onClick={add}>
            <Plus aria-hidden="true" className="h-4 w-4" />
          </button>
        </span>
      ) : null}
    </section>
  );
}

export type GroupField = { key: string; label: string; wide?: boolean };

export type EditableGroupProps = {
  title: string;
  fields: readonly GroupField[];
  value: Record<string, string | undefined> | undefined;
  onSave: (value: Record<string, string>) => Promise<boolean>;
};

export function EditableGroup({ title, fields, value, onSave }: EditableGroupProps) {
  const [draft, setDraft] = useState<Record<string, string> | null>(null);
  const [busy, run] = useSaving();
  const begin = () => setDraft(Object.fromEntries(fields.map((f) => [f.key, value?.[f.key] ?? ""])));
  const save = async () => {
    if (draft && (await run(() => onSave({ ...value, ...draft } as Record<string, string>)))) setDraft(null);
  };

  return (
    <section className="flex flex-col gap-2">
      <header className="flex items-center justify-between gap-2">
        <h3 className="text-sm font-semibold">{title}</h3>
        {draft === null ? (
          <EditButton label={title} onClick={begin} />
        ) : (
          <SaveCancel busy={busy} onSave={() => void save()} onCancel={() => setDraft(null)} />
        )}
      </header>
      <dl className="grid grid-cols-2 gap-x-4 gap-y-2">
        {fields.map((f) => (
          <div key={f.key} className={cn("flex min-w-0 flex-col gap-0.5", f.wide && "col-span-2")}>
            <dt className={labelClass}>{f.label}</dt>
            <dd className="min-w-0 text-sm break-words">
              {draft === null ? (
                value?.[f.key] || NO_VALUE
              ) : (
                <input
                  aria-label={f.label}
                  className={cn(fieldRecipe, "h-8")}
                  value={draft[f.key] ?? ""}
                  disabled={busy}
                  onChange={(e) => setDraft({ ...draft, [f.key]: e.target.value })}
                />
              )}
            </dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
