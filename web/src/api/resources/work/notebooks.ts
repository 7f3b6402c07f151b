// Notebooks: a user's own canvases, shared with colleagues and linked to
// work items, with a trash that keeps them for 30 days, and the canvas's
// elements. Every change marks every cached query under "notebooks" stale
// (lists, linked lists, shared, trash and search).
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import { seg } from "../../url";
import { changeHook } from "../query-factories";
import { listOf, type Id } from "../rest-resource";

export type NotebookTint = "slate" | "amber" | "sage" | "clay" | "plum" | "ocean";

export type NotebookLink = { _id: string; entity_type: "project" | "task"; entity_id: string; project_id?: string; label?: string };
export type NotebookShare = { _id: string; user_id: string; name?: string; can_write: boolean };

export type Notebook = {
  _id: string;
  title: string;
  tint?: string;
  is_pinned?: boolean;
  element_count?: number;
  page_count?: number;
  links?: NotebookLink[];
  shared_with?: NotebookShare[];
  owner_name?: string;
  can_write?: boolean;
  deleted_at?: string | null;
};

export type NotebookSearchHit = {
  notebook_id: string;
  element_id: string;
  snippet: string;
  notebook_title: string;
  tint?: string;
  is_shared_with_me?: boolean;
  owner_name?: string;
};

export type NotebookChange = Partial<Pick<Notebook, "title" | "tint" | "is_pinned" | "page_count">>;

export const notebookKeys = { all: ["notebooks"] } as const;

const one = (id: Id) => `/notebooks/${seg(id)}`;

export const notebooksApi = {
  list: async (linkedTo?: Id | null) =>
    listOf<Notebook>(await apiClient.get<unknown>("/notebooks", linkedTo ? { linked_to: String(linkedTo) } : undefined)),
  get: (id: Id) => apiClient.get<Notebook>(one(id)),
  create: (body: { title: string; tint: string }) => apiClient.post<Notebook>("/notebooks", body),
  update: (id: Id, body: NotebookChange) => apiClient.patch<Notebook>(one(id), body),
  remove: (id: Id) => apiClient.delete(one(id)),
  trash: async () => listOf<Notebook>(await apiClient.get<unknown>("/notebooks/trash")),
  restore: (id: Id) => apiClient.post<Notebook>(`${one(id)}/restore`, {}),
  purge: (id: Id) => apiClient.delete(`${one(id)}/purge`),
  search: async (text: string) => listOf<NotebookSearchHit>(await apiClient.get<unknown>("/notebooks/search", { q: text })),
  sharedWithMe: async () => listOf<Notebook>(await apiClient.get<unknown>("/notebooks/shared-with-me")),
  share: (id: Id, userIds: string[], canWrite = false) =>
    apiClient.post<Notebook>(`${one(id)}/share`, { user_ids: userIds, can_write: canWrite }),
  unshare: (id: Id, userId: Id) => apiClient.delete(`${one(id)}/share/${seg(userId)}`),
  addLink: (id: Id, entityType: "project" | "task", entityId: Id) =>
    apiClient.post<Notebook>(`${one(id)}/links`, { entity_type: entityType, entity_id: entityId }),
  removeLink: (id: Id, linkId: Id) => apiClient.delete(`${one(id)}/links/${seg(linkId)}`),
  getCanvas: (id: Id) => apiClient.get<{ board?: unknown; elements?: unknown }>(`${one(id)}/canvas`),
  createElements: (id: Id, elements: unknown[]) =>
    apiClient.post<{ elements?: unknown[] }>(`${one(id)}/canvas/elements`, { elements }),
  updateElements: (id: Id, elements: unknown[]) =>
    apiClient.patch<{ elements?: unknown[] }>(`${one(id)}/canvas/elements`, { elements }),
  deleteElements: (id: Id, elementIds: string[]) =>
    apiClient.post<unknown>(`${one(id)}/canvas/elements/delete`, { element_ids: elementIds }),
};

export function useNotebooks() {
  return useQuery({ queryKey: [...notebookKeys.all, { linkedTo: null }], queryFn: () => notebooksApi.list() });
}

export function useLinkedNotebooks(entityId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: [...notebookKeys.all, { linkedTo: entityId }],
    queryFn: () => notebooksApi.list(entityId),
    enabled: Boolean(entityId) && enabled,
  });
}

export function useSharedNotebooks() {
  return useQuery({ queryKey: [...notebookKeys.all, "shared-with-me"], queryFn: notebooksApi.sharedWithMe });
}

export function useNotebookTrash(enabled = true) {
  return useQuery({ queryKey: [...notebookKeys.all, "trash"], queryFn: notebooksApi.trash, enabled });
}

export function useNotebookSearch(text = "") {
  const trimmed = text.trim();
  return useQuery({
    queryKey: [...notebookKeys.all, "search", trimmed],
    queryFn: () => notebooksApi.search(trimmed),
    enabled: trimmed.length >= 2,
    staleTime: 30_000,
  });
}

const all = [notebookKeys.all];

export const useCreateNotebook = changeHook((body: { title: string; tint: string }) => notebooksApi.create(body), all);
export const useUpdateNotebook = changeHook(
  ({ id, data }: { id: Id; data: NotebookChange }) => notebooksApi.update(id, data),
  ({ id }) => [notebookKeys.all, [...notebookKeys.all, id]],
);
export const useDeleteNotebook = changeHook((id: Id) => notebooksApi.remove(id), all);
export const useRestoreNotebook = changeHook((id: Id) => notebooksApi.restore(id), all);
export const usePurgeNotebook = changeHook((id: Id) => notebooksApi.purge(id), all);
export const useShareNotebook = changeHook(
  ({ id, userIds, canWrite }: { id: Id; userIds: string[]; canWrite?: boolean }) => notebooksApi.share(id, userIds, canWrite === true),
  all,
);
export const useUnshareNotebook = changeHook(({ id, userId }: { id: Id; userId: Id }) => notebooksApi.unshare(id, userId), all);
export const useAddNotebookLink = changeHook(
  ({ id, entityType, entityId }: { id: Id; entityType: "project" | "task"; entityId: Id }) => notebooksApi.addLink(id, entityType, entityId),
  all,
);
export const useRemoveNotebookLink = changeHook(({ id, linkId }: { id: Id; linkId: Id }) => notebooksApi.removeLink(id, linkId), all);
