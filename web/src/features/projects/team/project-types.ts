// The fields of a project the team tab's AI and repository cards read and
// write, beside the common project record.
import type { Project } from "../../../api/records/work";
import type { LiveUrl, ProjectRepository } from "./repositories-model";

export type TeamProject = Project & {
  ai_allowed?: boolean | null;
  repositories?: ProjectRepository[] | null;
  live_urls?: LiveUrl[] | null;
  ai_always_ask_by?: unknown;
};

export function isProposalProject(project: Pick<Project, "project_type" | "status_details">): boolean {
  return project.project_type === "proposal" || project.status_details?.category === "proposal";
}

export const isPlainInternal = (project: Pick<Project, "project_type" | "client_id">): boolean =>
  project.project_type === "internal" && !project.client_id;
