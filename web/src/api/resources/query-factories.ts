// How the query hooks are built. A read hook caches one service call under
// its query key ([resource, params] for lists, [resource, id] for records);
// a change hook runs one call and, after success, marks its own resource and
// the wider keys of the invalidation table stale. Freshness, retries and
// focus refetching come from the cache's defaults (query-client.ts) unless a
// hook says otherwise.
import {
  useMutation,
  useQuery,
  useQueryClient,
  type QueryClient,
  type QueryKey,
} from "@tanstack/react-query";

import type { QueryParams } from "../url";
import type { Id } from "./rest-resource";

// What every cached query of one resource begins with; its module exports it
// so that change hooks and the realtime table name it instead of spelling it.
export type RootKey = readonly [string, ...string[]];

export type ReadOptions = { enabled?: boolean };
export type UpdateVariables<D = unknown> = { id: Id; data: D };

export function markStale(queryClient: QueryClient, keys: readonly QueryKey[]): Promise<void> {
  return Promise.all(keys.map((queryKey) => queryClient.invalidateQueries({ queryKey }))).then(() => undefined);
}

// The key and reader of one list, for a read hook and for work that reads
// the same cache entry outside any component.
export function listQuery<T>(root: RootKey, read: (params?: QueryParams) => Promise<T>) {
  return (params?: QueryParams) => ({ queryKey: [...root, params] as QueryKey, queryFn: () => read(params) });
}

export function listHook<T>(root: RootKey, read: (params?: QueryParams) => Promise<T>) {
  const query = listQuery(root, read);
  return function useList(params?: QueryParams, options: ReadOptions = {}) {
    return useQuery({ ...query(params), enabled: options.enabled ?? true });
  };
}

export function recordHook<T>(root: RootKey, read: (id: Id) => Promise<T>) {
  return function useRecord(id: Id | null | undefined, options: ReadOptions = {}) {
    return useQuery({
      queryKey: [...root, id],
      queryFn: () => read(id as Id),
      enabled: Boolean(id) && (options.enabled ?? true),
    });
  };
}

type StaleKeys<V> = readonly QueryKey[] | ((variables: V) => readonly QueryKey[]);

export function changeHook<V, R>(run: (variables: V) => Promise<R>, stale: StaleKeys<V>) {
  return function useChange() {
    const queryClient = useQueryClient();
    return useMutation<R, Error, V>({
      mutationFn: run,
      onSuccess: (_result, variables) => {
        void markStale(queryClient, typeof stale === "function" ? stale(variables) : stale);
      },
    });
  };
}

// Like changeHook, but the mutation settles only once the stale queries
// that are shown have been read again.
export function awaitedChangeHook<V, R>(run: (variables: V) => Promise<R>, stale: readonly QueryKey[]) {
  return function useChange() {
    const queryClient = useQueryClient();
    return useMutation<R, Error, V>({
      mutationFn: run,
      onSuccess: () => markStale(queryClient, stale),
    });
  };
}

// The create, update and delete hooks of a standard resource.
export function crudHooks<T>(
  root: RootKey,
  api: {
    create(body: unknown): Promise<T>;
    update(id: Id, body: unknown): Promise<T>;
    delete(id: Id): Promise<unknown>;
  },
  also: readonly QueryKey[] = [],
) {
  const keys = [root, ...also];
  return {
    useCreate: changeHook((body: unknown) => api.create(body), keys),
    useUpdate: changeHook(({ id, data }: UpdateVariables) => api.update(id, data), keys),
    useDelete: changeHook((id: Id) => api.delete(id), keys),
  };
}

// Lists sorted by their `order`, a missing one counting as 0.
export function byOrder<T extends { order?: number }>(items: readonly T[]): T[] {
  return [...items].sort((a, b) => (a.order ?? 0) - (b.order ?? 0));
}

// Count replies come as a number or as { count }; hooks hand out { count }.
export function countOf(reply: unknown): { count: number } {
  if (typeof reply === "number") return { count: reply };
  if (reply && typeof reply === "object" && typeof (reply as { count?: unknown }).count === "number") {
    return { count: (reply as { count: number }).count };
  }
  return { count: 0 };
}

export const POLL_120_S = 120_000;
