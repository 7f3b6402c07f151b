// What the repository picker accepts: a new repository's name and
// description, and the search over the listed repositories. Pure.
export const MAX_REPOSITORY_DESCRIPTION = 350;

const REPOSITORY_NAME = /^[A-Za-z0-9._-]{1,100}$/;

export function isRepositoryName(name: string): boolean {
  return REPOSITORY_NAME.test(name.trim());
}

export function matchingRepositories<T extends { full_name?: string }>(repos: readonly T[], search: string): T[] {
  const needle = search.trim().toLowerCase();
  if (needle === "") return [...repos];
  return repos.filter((r) => (r.full_name ?? "").toLowerCase().includes(needle));
}
