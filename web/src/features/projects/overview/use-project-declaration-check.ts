// The native verdict on a project's declared places, asked again whenever
// the declarations under check, the other projects or this project's id or
// name change. Calls may overlap: only the reply to the newest call counts,
// and none once the card is gone. Without the native side there are simply
// no findings.
import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import type { CheckResults, DeclaredInput } from "../../../native/detection";
import { useCheckedDeclarations } from "../use-checked-declarations";

export type Declarations = { domains: string[]; apps: string[]; keywords: string[] };

const textList = (value: unknown) => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

export function storedDeclarations(project: Pick<Project, "attribution">): Declarations {
  return { domains: textList(project.attribution?.domains), apps: textList(project.attribution?.apps), keywords: textList(project.attribution?.keywords) };
}

// This project first, then every other one with its own lists.
export function declarationCheckInput(projectId: string, projectName: string, own: Declarations, projects: readonly Project[]): DeclaredInput[] {
  const others = projects
    .filter((p) => entityId(p) !== projectId)
    .map((p) => ({ project_id: entityId(p), project_name: p.name ?? "", ...storedDeclarations(p) }));
  return [{ project_id: projectId, project_name: projectName, ...own }, ...others];
}

export function useProjectDeclarationCheck(projectId: string, projectName: string, own: Declarations, projects: readonly Project[]): CheckResults {
  const input = declarationCheckInput(projectId, projectName, own, projects);
  return useCheckedDeclarations(projectId, () => input, JSON.stringify(input));
}
