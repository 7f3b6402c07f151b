// The projects a task event can be linked to, grouped for the event dialog's
// project field: by client (internal work last), then by status, leaving
// out finished, archived and proposed projects. Pure.
import type { Project, WorkStatus } from "../../api/records/work";
import { entityId, idText } from "../../api/records/identity";
import { buildStatusCategoryMap, categoryOfItem } from "../../domains/projects/status-categories";

export type LinkProject = {
  id: string;
  name: string;
  clientId: string;
  clientName: string;
  type: string;
  statusName: string;
  statusOrder: number;
  statusColor: string;
  internal: boolean;
};

export type LinkStatusGroup = { statusName: string; color: string; projects: LinkProject[] };
export type LinkClientGroup = { key: string; label: string; internal: boolean; count: number; statuses: LinkStatusGroup[] };

type Details = { name?: string; category?: string; color?: string; order?: unknown };

export function linkableProjects(projects: readonly Project[], statuses: readonly WorkStatus[]): LinkProject[] {
  const zones = buildStatusCategoryMap(statuses);
  return projects.flatMap((p): LinkProject[] => {
    const id = entityId(p);
    if (!id) return [];
    const details = (p.status_details ?? {}) as Details;
    const type = p.project_type || "client";
    const statusName = details.name ?? p.status_name ?? "";
    const zone = categoryOfItem({ status_id: idText(p.status_id), status_name: statusName }, zones);
    if (zone === "completed" || type === "proposal" || details.category === "proposal" || p.is_archived) return [];
    const clientId = idText(p.client_id);
    const clientName = p.client_name ?? "";
    return [
      {
        id,
        name: p.name ?? "",
        clientId,
        clientName,
        type,
        statusName,
        statusOrder: typeof details.order === "number" ? details.order : Number.MAX_SAFE_INTEGER,
        statusColor: details.color ?? "",
        internal: type === "internal" || !clientId || !clientName,
      },
    ];
  });
}

const contains = (text: string, query: string) => text.toLowerCase().includes(query);

// A group whose label holds the search keeps all its projects; otherwise
// only the projects whose name or status holds it.
export function projectLinkGroups(projects: readonly LinkProject[], rawQuery: string, internalLabel: string): LinkClientGroup[] {
  const query = rawQuery.trim().toLowerCase();
  const byGroup = new Map<string, { label: string; internal: boolean; projects: LinkProject[] }>();
  for (const p of projects) {
    const key = p.internal ? "internal" : `client:${p.clientId}`;
    const group = byGroup.get(key) ?? { label: p.internal ? internalLabel : p.clientName, internal: p.internal, projects: [] };
    group.projects.push(p);
    byGroup.set(key, group);
  }
  const groups: LinkClientGroup[] = [];
  for (const [key, group] of byGroup) {
    const kept = !query || contains(group.label, query) ? group.projects : group.projects.filter((p) => contains(p.name, query) || contains(p.statusName, query));
    if (kept.length === 0) continue;
    const byStatus = new Map<string, LinkStatusGroup & { order: number }>();
    for (const p of kept) {
      const s = byStatus.get(p.statusName) ?? { statusName: p.statusName, color: p.statusColor, order: p.statusOrder, projects: [] };
      s.order = Math.min(s.order, p.statusOrder);
      s.projects.push(p);
      byStatus.set(p.statusName, s);
    }
    const statuses = [...byStatus.values()]
      .sort((a, b) => a.order - b.order || a.statusName.localeCompare(b.statusName))
      .map(({ order: _order, ...s }) => ({ ...s, projects: [...s.projects].sort((a, b) => a.name.localeCompare(b.name)) }));
    groups.push({ key, label: group.label, internal: group.internal, count: kept.length, statuses });
  }
  return groups.sort((a, b) => Number(a.internal) - Number(b.internal) || a.label.localeCompare(b.label));
}
