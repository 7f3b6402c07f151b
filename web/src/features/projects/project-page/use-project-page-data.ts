// What a project's page reads: the project by the address's id, then, once
// it is known, what the project detail dialog reads for it (one cache, so
// nothing is asked twice).
import type { Id } from "../../../api/resources/rest-resource";
import { useProject } from "../../../api/resources/work/projects";
import { useProjectDetailData } from "../../../domains/projects/detail/use-project-detail-data";

export function useProjectPageData(projectId: Id | undefined) {
  const read = useProject(projectId);
  const known = read.data && typeof read.data === "object" ? read.data : null;
  const data = useProjectDetailData(known !== null, known);
  return { ...data, projectLoading: read.isLoading };
}
