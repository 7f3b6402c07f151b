// The work view as a project's tasks tab: a chunk of its own, fetched the
// first time the tab opens, with a loading state meanwhile.
import { lazy, Suspense } from "react";

import { LoadingState } from "../../../components/blocks/loading-state";
import type { ProjectTasksTabProps } from "../../../components/project-detail/project-tab-views";

const LoadedWorkView = lazy(() => import("./project-work-view").then((m) => ({ default: m.ProjectWorkView })));

export function ProjectWorkViewTab(props: ProjectTasksTabProps) {
  return (
    <Suspense fallback={<LoadingState message="" />}>
      <LoadedWorkView {...props} />
    </Suspense>
  );
}
