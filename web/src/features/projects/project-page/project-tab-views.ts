// The projects area's views of a project's tabs, for its own page and, put
// in place by the application root, for the project detail dialog. A view
// the area has not built yet is the dialog's plain one. Each built view is a
// chunk of its own, fetched the first time its tab opens.
import { PLAIN_PROJECT_TAB_VIEWS, type ProjectTabViews } from "../../../components/project-detail/project-tab-views";

export const PROJECT_AREA_TAB_VIEWS: ProjectTabViews = {
  ...PLAIN_PROJECT_TAB_VIEWS,
};
