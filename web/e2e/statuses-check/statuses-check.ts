/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the browser checks of the statuses manager: the real
// session store signs in against the service double, then the dialog is
// mounted over the four kinds of status as the projects page holds them,
// its reports applied through the real status hooks, with the toasts beside
// it. Built only for the checks (never part of the program); it hands its
// helpers to `window.__statusesCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment } from "react";
import { createRoot } from "react-dom/client";

import {
  useMilestoneStatuses,
  useProjectStatuses,
  useSubtaskStatuses,
  useTaskStatuses,
} from "../../src/api/resources/work/work-statuses";
// The check scripts are type-checked without JSX; the components' own types
// are checked with the application, so these imports are taken as they are.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { StatusManagerDialog } from "../../src/features/projects/status-manager/status-manager-dialog";
import { useApplyStatusListEdits } from "../../src/features/projects/status-manager/use-apply-status-list-edits";
import { i18n, translationsReady } from "../../src/i18n/i18n";
import { proposalStatusesOrDefault } from "../../src/domains/projects/proposal-pipeline";
import { connectBridge } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";

connectBridge();

function StatusesHost() {
  const project = useProjectStatuses().data ?? [];
  const task = useTaskStatuses().data ?? [];
  const milestone = useMilestoneStatuses().data ?? [];
  const subtask = useSubtaskStatuses().data ?? [];
  const production = project.filter((s) => s.category !== "proposal");
  const proposal = proposalStatusesOrDefault(project);
  const apply = useApplyStatusListEdits({ production, proposal, task, milestone, subtask });
  return createElement(StatusManagerDialog, {
    open: true,
    onClose: () => undefined,
    productionStatuses: production,
    proposalStatuses: proposal,
    taskStatuses: task,
    milestoneStatuses: milestone,
    subtaskStatuses: subtask,
    onUpdate: apply,
  });
}

Object.assign(window, {
  __statusesCheck: {
    async signIn(email: string, password: string) {
      await translationsReady;
      await i18n.loadNamespaces(["common", "projects", "support", "systemLabels"]);
      await useAuthStore.getState().login(email, password);
      return useAuthStore.getState().employee?.access_level ?? null;
    },
    mount() {
      const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
      createRoot(document.getElementById("root")!).render(
        createElement(QueryClientProvider, { client }, createElement(Fragment, null, createElement(StatusesHost), createElement(ToastView))),
      );
    },
  },
});
