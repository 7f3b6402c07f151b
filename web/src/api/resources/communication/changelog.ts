// The change-log feed of the release host, read without session headers.
import { useQuery } from "@tanstack/react-query";

import { RELEASE_ORIGIN } from "../../../lib/config";
import { fetchFeed } from "../../client";
import type { ChangelogEntry } from "../../records/replies";

export const changelogKeys = { all: ["changelog"] } as const;

export const changelogApi = {
  list: async (): Promise<ChangelogEntry[]> => {
    const reply = await fetchFeed(`${RELEASE_ORIGIN}/changelog.json`);
    if (!reply.ok) throw new Error(`Changelog fetch failed: ${reply.status}`);
    return Array.isArray(reply.json) ? (reply.json as ChangelogEntry[]) : [];
  },
};

export function useChangelog() {
  return useQuery({ queryKey: changelogKeys.all, queryFn: changelogApi.list, staleTime: 300_000 });
}
