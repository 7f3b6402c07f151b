// The widget gallery: every shared widget in one page under the dashboard's
// frame, with a theme switch and a language choice, for development and for
// the browser checks' screenshots.
import { Download, Moon, Plus, Share2, Sun, Trash2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { MemoryRouter } from "react-router";

import { buttonSecondary } from "../ui/design/recipes";
import { PageGuidanceContext, type PageGuidance } from "../ui/frame/page-guidance";
import { PageHeader } from "../ui/frame/page-header";
import { ToastView } from "../ui/toast/toast-view";
import { toast } from "../ui/toast/toast-store";
import { BlocksSection } from "./gallery-blocks";
import { DialogsSection } from "./gallery-dialogs";
import { FrameSection } from "./gallery-frame";
import { PickersSection } from "./gallery-pickers";
import { ProjectSection } from "./gallery-project";
import { SelectsSection } from "./gallery-selects";
import { StatusSection } from "./gallery-status";
import { TokensSection } from "./gallery-tokens";
import { WidgetsSection } from "./gallery-widgets";

const GUIDANCE: PageGuidance = {
  hasTour: (route) => route === "/tasks",
  requestTour: () => toast.info("Tour requested"),
  pageHelp: (route) =>
    route === "/tasks"
      ? {
          title: "Tasks",
          subtitle: "Everything you work on",
          description: "Manage tasks across all your projects from a single view.",
          features: [
            { icon: "CheckSquare", title: "Task Board", description: "Drag tasks between columns." },
            { icon: "Clock", title: "Deadlines", description: "See what is due first." },
          ],
          managementPermission: "canManageProjects",
          managementFeatures: [{ icon: "Users", title: "Assignments", description: "Give tasks to your team." }],
          quickAction: { label: "Create a task", route: "/tasks" },
        }
      : null,
  passes: () => true,
};

export function Gallery() {
  const { i18n } = useTranslation();
  const [theme, setTheme] = useState(document.documentElement.classList.contains("light") ? "light" : "dark");
  const switchTheme = () => {
    const next = theme === "light" ? "dark" : "light";
    document.documentElement.className = next;
    setTheme(next);
  };
  const switchLanguage = () => {
    const next = i18n.language === "bg" ? "en" : "bg";
    localStorage.setItem("corvane_language", next);
    void i18n.changeLanguage(next);
  };
  return (
    <MemoryRouter initialEntries={["/tasks"]}>
      <PageGuidanceContext.Provider value={GUIDANCE}>
        <div className="h-full overflow-y-auto" data-gallery-scroll="">
          <div className="@container/page mx-auto max-w-[1200px] px-6 pb-24 xl:px-8" data-gallery-page="">
            <PageHeader
              title="Widget gallery"
              subtitle="Shared widgets of the front end"
              actions={
                <>
                  <button type="button" className={buttonSecondary} onClick={switchTheme} aria-label="Switch theme">
                    {theme === "light" ? <Moon className="h-4 w-4" /> : <Sun className="h-4 w-4" />}
                  </button>
                  <button type="button" className={buttonSecondary} onClick={switchLanguage}>
                    {i18n.language === "bg" ? "EN" : "BG"}
                  </button>
                </>
              }
              overflowItems={[
                { key: "new", label: "New task", icon: Plus, primary: true, onClick: () => toast.success("New task") },
                { key: "share", label: "Share", icon: Share2, onClick: () => toast.info("Shared") },
                { key: "export", label: "Export", icon: Download, badge: 2, onClick: () => toast.info("Export") },
                { key: "delete", label: "Delete", icon: Trash2, destructive: true, onClick: () => toast.error("Deleted") },
              ]}
            />
            <TokensSection />
            <StatusSection />
            <DialogsSection />
            <PickersSection />
            <WidgetsSection />
            <FrameSection />
            <SelectsSection />
            <BlocksSection />
            <ProjectSection />
          </div>
        </div>
        <ToastView />
      </PageGuidanceContext.Provider>
    </MemoryRouter>
  );
}
