// The standard operations of a REST resource, each one call on the service
// client. `pagedResource` reads all pages in `getAll`; `pageResource` reads
// one page (the envelope, or a bare list) and offers `getAllPages` beside it.
// Identifiers are escaped into their path segment. Each resource module
// builds its fetchers from these.
import { apiClient } from "../client";
import { withId, type ListPage } from "../records/identity";
import { seg, type QueryParams } from "../url";

export type PageReply<T> = ListPage<T> | T[];

export type Id = string | number;

function singles<T>(base: string) {
  return {
    getById: (id: Id) => apiClient.get<T>(`${base}/${seg(id)}`),
    create: (body: unknown) => apiClient.post<T>(base, body),
    update: (id: Id, body: unknown) => apiClient.patch<T>(`${base}/${seg(id)}`, body),
    delete: (id: Id) => apiClient.delete(`${base}/${seg(id)}`),
  };
}

export function pagedResource<T>(base: string) {
  return {
    getAll: (params?: QueryParams) => apiClient.fetchAllPages<T>(base, params),
    ...singles<T>(base),
  };
}

export function pageResource<T>(base: string) {
  return {
    getAll: (params?: QueryParams) => apiClient.get<PageReply<T>>(base, params),
    getAllPages: (params?: QueryParams) => apiClient.fetchAllPages<T>(base, params),
    ...singles<T>(base),
  };
}

export { listOf } from "../records/list-reply";

// A one-page reply with `id` copied from `_id` in every record, keeping the
// envelope when there is one.
export function withIds<T>(reply: PageReply<T> | undefined): PageReply<T> {
  if (Array.isArray(reply)) return reply.map(withId);
  if (reply && Array.isArray(reply.data)) return { ...reply, data: reply.data.map(withId) };
  return [];
}

export function mapPage<T, U>(reply: PageReply<T> | undefined, map: (item: T) => U): PageReply<U> {
  if (Array.isArray(reply)) return reply.map(map);
  if (reply && Array.isArray(reply.data)) return { ...reply, data: reply.data.map(map) };
  return [];
}

// A list reader that gives every record its `id`.
export function idPageResource<T>(base: string) {
  const inner = pageResource<T>(base);
  return {
    ...inner,
    getAll: async (params?: QueryParams): Promise<PageReply<T>> => mapPage(await inner.getAll(params), withId),
  };
}
