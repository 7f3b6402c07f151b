// The editing of a settings list of records (leave types, holidays, pay
// rates, payroll components): the dialog's record and draft, its save that
// creates or updates and keeps the draft when refused, and the question
// before a delete whose outcome is reported once the question has closed.
import { useState } from "react";

import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { runReported, saveAndClose } from "./policy-parts";

type Toast = [message: string, title: string];

export type RecordListToasts = {
  created: Toast;
  updated: Toast;
  deleted: Toast;
  createFailed: Toast;
  updateFailed: Toast;
  deleteFailed: Toast;
};

type Mutation<V> = { mutateAsync: (variables: V) => Promise<unknown>; isPending: boolean };

export type RecordListEditingOptions<R, D> = {
  draftOf: (record: R | null) => D;
  create: Mutation<Record<string, unknown>>;
  update: Mutation<{ id: string; data: Record<string, unknown> }>;
  remove: Mutation<string>;
  toasts: RecordListToasts;
};

export type RecordListEditing<R, D> = {
  /** The record the dialog edits (null for a new one) and its draft; null while no dialog is open. */
  editing: { record: R | null; draft: D } | null;
  open: (record: R | null) => void;
  close: () => void;
  save: (body: Record<string, unknown>) => Promise<void>;
  saving: boolean;
  /** The id of the record whose delete is being asked about. */
  deleting: string | null;
  askDelete: (id: string | undefined) => void;
  cancelDelete: () => void;
  confirmDelete: () => void;
};

export function useRecordListEditing<R extends { id?: string }, D>({ draftOf, create, update, remove, toasts }: RecordListEditingOptions<R, D>): RecordListEditing<R, D> {
  const [editing, setEditing] = useState<{ record: R | null; draft: D } | null>(null);
  const [deleting, setDeleting] = useState<string | null>(null);
  const close = () => setEditing(null);
  return {
    editing,
    open: (record) => setEditing({ record, draft: draftOf(record) }),
    close,
    save: (body) => {
      const id = editing?.record?.id;
      return saveAndClose(() => (id ? update.mutateAsync({ id, data: body }) : create.mutateAsync(body)), close, {
        success: id ? toasts.updated : toasts.created,
        failure: id ? toasts.updateFailed : toasts.createFailed,
      });
    },
    saving: create.isPending || update.isPending,
    deleting,
    askDelete: (id) => setDeleting(id ?? null),
    cancelDelete: () => setDeleting(null),
    confirmDelete: () => {
      const id = deleting;
      if (id) runReported(() => remove.mutateAsync(id), { success: toasts.deleted, failure: toasts.deleteFailed });
    },
  };
}

export type RecordDeleteConfirmProps = { list: Pick<RecordListEditing<unknown, unknown>, "deleting" | "cancelDelete" | "confirmDelete">; title: string; description: string };

export function RecordDeleteConfirm({ list, title, description }: RecordDeleteConfirmProps) {
  return <ConfirmDialog open={list.deleting !== null} onClose={list.cancelDelete} onConfirm={list.confirmDelete} title={title} description={description} variant="danger" />;
}
