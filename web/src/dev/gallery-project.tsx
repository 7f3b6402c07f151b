// The project detail dialog over a made-up project, its queries answered
// from the gallery's own cache so it needs no service. Opening it signs in
// a team leader who manages projects, so deleting must be asked for.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { useState } from "react";

import type { Project } from "../api/records/work";
import { employeeKeys } from "../api/resources/people/organisation";
import { projectAssignmentKeys } from "../api/resources/work/project-assignments";
import { projectKeys } from "../api/resources/work/projects";
import { subtaskKeys } from "../api/resources/work/subtasks";
import { taskKeys } from "../api/resources/work/tasks";
import { projectStatusKeys, taskStatusKeys } from "../api/resources/work/work-statuses";
import { buttonSecondary } from "../ui/design/recipes";
import { ProjectDetailModal } from "../domains/projects/detail/project-detail-modal";
import { useAuthStore } from "../stores/auth-store";
import { buildEmployeeCopy } from "../stores/employee-copy";
import { Row, Section } from "./gallery-section";

const PROJECT: Project = {
  _id: "gp-1",
  name: "Harbour Redesign",
  code: "HRB-24",
  client_name: "Larkspur Foods",
  manager_id: "ge-lead",
  status_id: "gps-active",
  status_details: { name: "In Progress", category: "active" },
  priority: "high",
  start_date: "2026-03-02",
  end_date: "2026-06-30",
  budget_structure_type: "resource",
  budget: { by_resource: [{ role: "designer", rate: 80 }, { role: "developer", rate: 95 }], billing: { currency: "EUR" } },
};

const seeded = () => {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } });
  const byProject = { project_id: "gp-1" };
  client.setQueryData([...projectKeys.all, "gp-1"], PROJECT);
  client.setQueryData([...taskKeys.all, byProject], [
    { _id: "gt-1", title: "Wireframes", status_id: "gts-done", status_name: "Completed", resource_role: "designer", actual_hours: 14 },
    { _id: "gt-2", title: "Visual design", status_id: "gts-doing", status_name: "In Progress", resource_role: "designer", actual_hours: 9.5, due_date: "2026-03-10" },
    { _id: "gt-3", title: "Front end", status_id: "gts-todo", status_name: "To Do", resource_role: "developer", actual_hours: 0 },
    { _id: "gt-4", title: "Launch", status_id: "gts-todo", status_name: "To Do", due_date: "2026-06-30" },
  ]);
  client.setQueryData([...projectAssignmentKeys.all, byProject], [
    { _id: "ga-1", employee_name: "Mira Dimitrova", role_name: "Designer" },
    { _id: "ga-2", employee_name: "Georgi Ivanov", role_name: "Developer" },
    { _id: "ga-3", employee_name: "Elena Marinova", role_name: "Lead" },
  ]);
  client.setQueryData([...employeeKeys.all, undefined], [{ _id: "ge-lead", name: "Elena Marinova" }]);
  client.setQueryData([...taskStatusKeys.all, undefined], [
    { _id: "gts-todo", name: "To Do", order: 0, is_system: true },
    { _id: "gts-doing", name: "In Progress", order: 1, is_system: true },
    { _id: "gts-done", name: "Completed", order: 2, is_system: true },
  ]);
  client.setQueryData([...subtaskKeys.all, undefined], []);
  client.setQueryData([...projectStatusKeys.all, undefined], [
    { _id: "gps-active", name: "In Progress", order: 1, category: "active" },
    { _id: "gps-hold", name: "On Hold", order: 2, category: "active" },
  ]);
  return client;
};

export function ProjectSection() {
  const [client] = useState(seeded);
  const [open, setOpen] = useState(false);
  const openProject = () => {
    useAuthStore.setState({
      employee: buildEmployeeCopy({
        id: "ge-4",
        name: "Todor Leader",
        access_level: 4,
        effective_permissions: { "projects.manage.own_team": "edit", "projects.details.own_team": "edit", "projects.budget.own_team": "view" },
      }),
    });
    setOpen(true);
  };
  return (
    <Section id="project" title="Project detail">
      <Row label="Dialog">
        <button type="button" className={buttonSecondary} onClick={openProject}>
          Open project
        </button>
      </Row>
      <QueryClientProvider client={client}>
        <ProjectDetailModal open={open} onClose={() => setOpen(false)} project={PROJECT} />
      </QueryClientProvider>
    </Section>
  );
}
