// The project the detail view's tests show, in the search's modal and on the
// project page alike. Test-only.
import type { Project } from "../../../api/records/work";

export const HARBOUR_PROJECT: Project = {
  _id: "p1",
  name: "Harbour Redesign",
  code: "HRB",
  client_name: "Larkspur Foods",
  manager_id: "emp-lead",
  status_id: "ps-active",
  status_details: { name: "Active", category: "active" },
  priority: "high",
  start_date: "2026-03-02",
};
