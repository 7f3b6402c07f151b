// The projects area's views of a project's tabs, for its own page and, put
// in place by the application root, for the project detail dialog. A view
// the area has not built yet is the dialog's plain one. Each built view is a
// chunk of its own, fetched the first time its tab opens, so neither the
// dashboard's first chunk nor the login window carries it.
import { lazy, Suspense, type ComponentType } from "react";

import { LoadingState } from "../../../ui/blocks/loading-state";
import { PLAIN_PROJECT_TAB_VIEWS, type ProjectTabViews } from "../../../domains/projects/detail/project-tab-views";

function lazyView<P extends object>(load: () => Promise<ComponentType<P>>): ComponentType<P> {
  const Chunk = lazy(async () => ({ default: await load() }));
  function LazyTabView(props: P) {
    return (
      <Suspense fallback={<LoadingState message="" />}>
        <Chunk {...props} />
      </Suspense>
    );
  }
  return LazyTabView;
}

export const PROJECT_AREA_TAB_VIEWS: ProjectTabViews = {
  ...PLAIN_PROJECT_TAB_VIEWS,
  ProjectTasksTab: lazyView(() => import("../work-view/project-work-view").then((m) => m.ProjectWorkView)),
  ProjectOverviewTab: lazyView(() => import("../overview/project-overview-tab").then((m) => m.ProjectOverviewTab)),
  ProjectActivityTab: lazyView(() => import("../activity/project-activity-tab").then((m) => m.ProjectActivityTab)),
  ProjectNotesTab: lazyView(() => import("../notes/project-notes-tab").then((m) => m.ProjectNotesTab)),
  ProjectBoard: lazyView(() => import("../whiteboard/project-whiteboard").then((m) => m.ProjectWhiteboard)),
  ProjectFilesTab: lazyView(() => import("../files/project-files-tab").then((m) => m.ProjectFilesTab)),
  ProjectBudgetTab: lazyView(() => import("../budget/budget-tab").then((m) => m.ProjectBudgetTab)),
  ProjectTeamTab: lazyView(() => import("../team/project-team-tab").then((m) => m.ProjectTeamTab)),
};
