// The workspace's GitHub integration as the service offers it: where to
// install the App, the accounts it is installed on, the repositories each
// sees, and linking or creating a repository for a project. The front end
// never calls GitHub itself.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { apiClient } from "../../client";
import { seg } from "../../url";
import { markStale } from "../query-factories";
import { listOf, type Id } from "../rest-resource";

export type GithubInstallation = {
  installation_id: number | string;
  account_login?: string;
  account_type?: string;
  repository_selection?: string;
  uninstalled?: boolean;
  created_at?: string | null;
};

export type GithubRepository = { repository_id: number | string; full_name?: string; default_branch?: string };

export type LinkRepositoryBody = { installation_id: number | string; repository_id: number | string };
export type CreateRepositoryBody = { installation_id: number | string; name: string; private: boolean; description?: string | null };

export const integrationKeys = {
  all: ["integrations"],
  installations: ["integrations", "github", "installations"],
  repos: (installationId: Id | null | undefined) => ["integrations", "github", "repos", installationId],
} as const;

export const integrationsApi = {
  githubConnectUrl: () => apiClient.post<{ url?: string }>("/integrations/github/connect-url"),
  githubInstallations: async () => listOf<GithubInstallation>(await apiClient.get<unknown>("/integrations/github/installations")),
  githubRepos: async (installationId: Id) =>
    listOf<GithubRepository>(await apiClient.get<unknown>(`/integrations/github/installations/${seg(installationId)}/repos`)),
  linkProjectRepo: (projectId: Id, body: LinkRepositoryBody) =>
    apiClient.post<unknown>(`/projects/${seg(projectId)}/repositories`, { installation_id: body.installation_id, repository_id: body.repository_id }),
  createProjectRepo: (projectId: Id, body: CreateRepositoryBody) =>
    apiClient.post<unknown>(`/projects/${seg(projectId)}/repositories/new`, {
      installation_id: body.installation_id,
      name: body.name,
      private: body.private,
      description: body.description ?? null,
    }),
  unbindGithubInstallation: (installationId: Id) => apiClient.delete<unknown>(`/integrations/github/installations/${seg(installationId)}`),
};

export function useGithubInstallations(enabled = true) {
  return useQuery({ queryKey: integrationKeys.installations, queryFn: integrationsApi.githubInstallations, enabled, retry: false });
}

export function useGithubRepos(installationId: Id | null | undefined) {
  return useQuery({
    queryKey: integrationKeys.repos(installationId),
    queryFn: () => integrationsApi.githubRepos(installationId as Id),
    enabled: installationId !== null && installationId !== undefined && installationId !== "",
    retry: false,
  });
}

// How long after a connect request a return to the window still reloads
// the installations: the user installs the App in the browser meanwhile.
export const CONNECT_LISTEN_MS = 15 * 60_000;

export function useGithubConnectUrl() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: integrationsApi.githubConnectUrl,
    onSuccess: () => {
      const onFocus = () => void markStale(queryClient, [integrationKeys.all]);
      window.addEventListener("focus", onFocus);
      setTimeout(() => window.removeEventListener("focus", onFocus), CONNECT_LISTEN_MS);
    },
  });
}

export function useUnbindGithubInstallation() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (installationId: Id) => integrationsApi.unbindGithubInstallation(installationId),
    onSuccess: () => void markStale(queryClient, [integrationKeys.all]),
  });
}
