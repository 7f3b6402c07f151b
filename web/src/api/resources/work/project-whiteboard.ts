// A project's board: its elements and saved revisions. The board itself is
// read by the page still to come.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { WhiteboardRevision } from "../../records/work";
import { seg, type QueryParams } from "../../url";
import { changeHook } from "../query-factories";
import type { Id } from "../rest-resource";

export const whiteboardKeys = { all: ["projectWhiteboard"] } as const;
// A list of revisions and one revision are cached apart: one never goes stale.
export const whiteboardRevisionKeys = {
  all: ["projectWhiteboardRevisions"],
  one: ["projectWhiteboardRevision"],
} as const;

const boardPath = (projectId: Id) => `/project-whiteboard/${seg(projectId)}`;

export const projectWhiteboardApi = {
  get: (projectId: Id) => apiClient.get<{ board?: unknown; elements?: unknown[] }>(boardPath(projectId)),
  createElements: (projectId: Id, elements: unknown[]) =>
    apiClient.post<{ elements?: unknown[] }>(`${boardPath(projectId)}/elements`, { elements }),
  updateElements: (projectId: Id, elements: unknown[]) =>
    apiClient.patch<{ elements?: unknown[] }>(`${boardPath(projectId)}/elements`, { elements }),
  deleteElement: (projectId: Id, elementId: Id) =>
    apiClient.delete(`${boardPath(projectId)}/elements/${seg(elementId)}`),
  deleteElements: (projectId: Id, elementIds: Id[]) =>
    apiClient.post<unknown>(`${boardPath(projectId)}/elements/delete`, { element_ids: elementIds }),
  clear: (projectId: Id) => apiClient.post<unknown>(`${boardPath(projectId)}/clear`),
  listRevisions: (projectId: Id, params?: QueryParams) =>
    apiClient.get<{ data?: WhiteboardRevision[]; has_more?: boolean }>(`${boardPath(projectId)}/revisions`, params),
  getRevision: (projectId: Id, revisionId: Id) =>
    apiClient.get<{ elements?: unknown[] } & WhiteboardRevision>(`${boardPath(projectId)}/revisions/${seg(revisionId)}`),
  createRevision: (projectId: Id, body: unknown) =>
    apiClient.post<WhiteboardRevision>(`${boardPath(projectId)}/revisions`, body),
  restoreRevision: (projectId: Id, revisionId: Id) =>
    apiClient.post<unknown>(`${boardPath(projectId)}/revisions/${seg(revisionId)}/restore`),
  deleteRevision: (projectId: Id, revisionId: Id) =>
    apiClient.delete(`${boardPath(projectId)}/revisions/${seg(revisionId)}`),
};

export function useWhiteboardRevisions(projectId: Id | null | undefined, params?: QueryParams) {
  return useQuery({
    queryKey: [...whiteboardRevisionKeys.all, projectId, params],
    queryFn: () => projectWhiteboardApi.listRevisions(projectId as Id, params),
    enabled: Boolean(projectId),
  });
}

export function useWhiteboardRevision(projectId: Id | null | undefined, revisionId: Id | null | undefined) {
  return useQuery({
    queryKey: [...whiteboardRevisionKeys.one, projectId, revisionId],
    queryFn: () => projectWhiteboardApi.getRevision(projectId as Id, revisionId as Id),
    enabled: Boolean(projectId) && Boolean(revisionId),
    staleTime: Infinity,
  });
}

const revisions = ({ projectId }: { projectId: Id }) => [[...whiteboardRevisionKeys.all, projectId]];
export const useCreateWhiteboardRevision = changeHook(
  ({ projectId, data }: { projectId: Id; data: unknown }) => projectWhiteboardApi.createRevision(projectId, data),
  revisions,
);
export const useRestoreWhiteboardRevision = changeHook(
  ({ projectId, revisionId }: { projectId: Id; revisionId: Id }) =>
    projectWhiteboardApi.restoreRevision(projectId, revisionId),
  revisions,
);
export const useDeleteWhiteboardRevision = changeHook(
  ({ projectId, revisionId }: { projectId: Id; revisionId: Id }) =>
    projectWhiteboardApi.deleteRevision(projectId, revisionId),
  revisions,
);
