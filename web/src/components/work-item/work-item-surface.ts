// Tells the window what the open work-item dialog shows, so that its title
// and the attribution context follow the task or subtask. The dashboard
// window connects its window-title store once; elsewhere nothing listens.
import { useEffect } from "react";

export type WorkItemSurfaceEntity = { type: "task" | "subtask"; id: string; label: string; projectId: string | null };

export type WorkItemSurfacePort = {
  push(key: string, entity: WorkItemSurfaceEntity): void;
  pop(key: string): void;
};

let port: WorkItemSurfacePort | null = null;

export function connectWorkItemSurface(next: WorkItemSurfacePort | null): void {
  port = next;
}

export function useWorkItemSurface(entity: WorkItemSurfaceEntity | null): void {
  const type = entity?.type;
  const id = entity?.id;
  const label = entity?.label;
  const projectId = entity?.projectId ?? null;
  useEffect(() => {
    if (!type || !id || !label) return;
    const key = `${type}:${id}`;
    port?.push(key, { type, id, label, projectId });
    return () => port?.pop(key);
  }, [type, id, label, projectId]);
}
